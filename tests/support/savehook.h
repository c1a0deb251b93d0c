#pragma once
// Tests playing the file system's part in the program's saves (qv::SetSaveHook).
#include "platform/savefile.h"

#include <cerrno>

namespace qvtest {

// Plays the file system's part in every save while it lives (see qv::SetSaveHook).
class SaveHookScope {
public:
    explicit SaveHookScope(qv::SaveHook hook) { qv::SetSaveHook(std::move(hook)); }
    ~SaveHookScope() { qv::SetSaveHook({}); }
    SaveHookScope(const SaveHookScope&) = delete;
    SaveHookScope& operator=(const SaveHookScope&) = delete;
};

// A folder that cannot take a new file, as a read-only one is for anyone but root; the files
// already in it can still be written.
inline qv::SaveHook NoNewFile() {
    return [](qv::SaveStep step, const QString&) {
        return step == qv::SaveStep::CreateBeside ? EACCES : 0;
    };
}

} // namespace qvtest

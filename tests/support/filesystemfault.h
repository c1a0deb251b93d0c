#pragma once
// Tests playing the file system's part in the program's saves. The calls below are taken over
// in every test program: they behave as the system's own until a test asks otherwise for the
// files of one folder, so a save meets a full disk, a failing flush or a folder that takes no
// new file just where the test wants, also for root, and whatever code (ours or Qt's) makes
// the call.
#include <QString>

#include <climits>
#include <vector>

namespace qvtest {

// The calls through which a file is made, written, flushed to disk and put in place. Open is
// opening an existing file to write it, or asking whether one may.
enum class Call { Create, Open, Write, Sync, Close, Link, Rename, Truncate };
const char* CallName(Call call);

// While it lives, calls of one kind on the file at where, or on the files of the folder at
// where and the folder itself, fail with error once the first skip of them have gone through,
// times times at most. kKill instead kills the process just before the call, as a person or
// the system may at any moment. Several may live at once.
inline constexpr int kKill = -1;
class FileSystemFault {
public:
    FileSystemFault(const QString& where, Call call, int error, int skip = 0, int times = 1);
    ~FileSystemFault();
    FileSystemFault(const FileSystemFault&) = delete;
    FileSystemFault& operator=(const FileSystemFault&) = delete;
    // How many calls it made fail.
    int Hits() const;

private:
    struct Rule* m_rule;
};

// A folder that cannot take a new file, as a read-only one is for anyone but root; the files
// already in it can still be written.
class NoNewFile : public FileSystemFault {
public:
    explicit NoNewFile(const QString& folder)
        : FileSystemFault(folder, Call::Create, EACCES, 0, INT_MAX) {}
};

// A file that takes no write, as a write-protected one is for anyone but root.
class WriteProtected : public FileSystemFault {
public:
    explicit WriteProtected(const QString& file)
        : FileSystemFault(file, Call::Open, EACCES, 0, INT_MAX) {}
};

// Records the calls made on the files of folder while it lives (one at a time).
class CallTrace {
public:
    explicit CallTrace(const QString& folder);
    ~CallTrace();
    CallTrace(const CallTrace&) = delete;
    CallTrace& operator=(const CallTrace&) = delete;
    std::vector<Call> Calls() const;
};

} // namespace qvtest

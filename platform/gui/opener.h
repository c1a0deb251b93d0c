#pragma once
// Hands a web address, a mail link or a file to the desktop's own opener.
#include <QString>

namespace qv {

class OpenerBackend {
public:
    virtual ~OpenerBackend() = default;
    // The argument as the program builds it: a web address, or a mail link or a
    // file path in double quotes.
    virtual void Open(const QString& argument) = 0;
};

// Tests install theirs; nullptr restores the desktop's opener.
void SetOpenerBackend(OpenerBackend* backend);
void SystemOpen(const QString& argument);

} // namespace qv

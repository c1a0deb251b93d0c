#pragma once
// Hands a web address, a mail link or a file to the desktop's own opener.
#include <QString>
#include <QUrl>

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

// What the desktop's opener is asked to open for an argument. Double quotes around the
// whole argument mark it as one item and are dropped; whatever lies between them is taken
// as it is. An absolute path, or a quoted text with no scheme, is a local file (so "#",
// "?" and "%" stay part of its name); a text with a scheme ("https:", "mailto:") is a URL
// whose percent-encoding is kept; a bare text without a scheme is a web address typed as
// a user would. An empty argument gives an empty URL.
QUrl OpenerTarget(const QString& argument);

} // namespace qv

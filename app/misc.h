#pragma once
// Small shared routines.
#include <QString>

namespace TMisc {

// Opens a web address, or a mail link or a file path given in double quotes, with the
// desktop's default application. The result is not reported.
void Open(const QString& text);

} // namespace TMisc

#pragma once
// Text helpers shared by the whole program.
#include <QString>

namespace qv {

// Removes every character up to U+0020 (blanks and control characters) at both ends.
QString Trim(const QString& s);
// Folds only the letters a-z / A-Z; every other character keeps its case.
QString UpperCaseAZ(const QString& s);
QString LowerCaseAZ(const QString& s);

} // namespace qv

#pragma once
// The folder of the running executable, where every file of the program lies.
#include <QString>

namespace qv {

// The folder, ending in its separator.
QString AppFolder();
// The folder followed by a fixed file name.
QString AppFile(const QString& name);
// Tests point the program at a folder of their own; an empty text restores the default.
void SetAppFolder(const QString& folder);

} // namespace qv

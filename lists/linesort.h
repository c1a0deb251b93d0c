#pragma once
// The order of the list windows' lines.
#include <QStringList>

namespace qv {

// Sorts in the lists' order: a-z count as A-Z, then plain UTF-16 code order; a line that is
// the beginning of another comes first; lines that compare equal keep the order they came in.
void SortLines(QStringList& lines);

} // namespace qv

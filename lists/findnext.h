#pragma once
// Find next, as the list windows' find box runs it over their lines.
#include <QString>
#include <QStringList>

namespace qv {

// The key a find works with: the text as typed, with only A-Z lower-cased.
QString FindKey(const QString& typed);

// Find next over lines. current is the current line (the caller makes line 0 current when
// there was none); key is FindKey of the find box; lastKey what the previous find stored.
// A new key is searched from the top, line 0 included; the same key again continues after
// the current line, wrapping round to it. Returns the line found, or -1.
int FindNext(const QStringList& lines, int current, const QString& key, const QString& lastKey);

} // namespace qv

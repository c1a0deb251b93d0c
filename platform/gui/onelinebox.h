#pragma once
// The program's one-line edit boxes: what they hold goes into a one-line value (a settings
// entry, a record field, a printed line), and their limits count characters.
class QLineEdit;

namespace qv {

// A line break typed or pasted into the box becomes a blank, an accent typed or pasted as a
// separate mark is composed with its letter (NFC, as the text is stored), and the box holds at
// most maxChars characters of that text (an emoji is one, not two UTF-16 units), 0 for no
// limit. As with a maximum length, what goes beyond is cut from what was typed or pasted
// last, and text set from code is cut at its end.
void SetOneLineBox(QLineEdit* box, int maxChars = 0);
// The limit set that way, 0 for none.
int MaxChars(const QLineEdit* box);

} // namespace qv

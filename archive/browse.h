#pragma once
// What the record editor's four browsing buttons do, decided from the position shown and
// the number of records, before anything is read.
#include <QString>

namespace qv {

enum class BrowseStep { First, Previous, Next, Last };

struct BrowseOutcome {
    enum Kind {
        Show,   // read record `number` and put it on screen
        Silent, // nothing happens
        Empty   // the archive holds no record: say so
    };
    Kind kind = Silent;
    qint64 number = 0;          // for Show
    bool clearPosition = false; // for Empty: Next also forgets the position

    bool operator==(const BrowseOutcome&) const = default;
};

// The number in a position text (already trimmed). Raises ConvertError when the text is
// not a decimal number: the program never writes such a position, so it is a failure.
qint64 PositionNumber(const QString& position);

// position: the trimmed position text, empty for a new record; count: whole records.
// Raises ConvertError when a position that has to be read as a number is not one.
BrowseOutcome Browse(BrowseStep step, const QString& position, qint64 count);

} // namespace qv

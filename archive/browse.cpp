#include "archive/browse.h"

#include "platform/errors.h"

namespace qv {

qint64 PositionNumber(const QString& position) {
    bool ok = false;
    const qint64 n = position.toLongLong(&ok, 10);
    if (!ok)
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(position));
    return n;
}

BrowseOutcome Browse(BrowseStep step, const QString& position, qint64 count) {
    using K = BrowseOutcome::Kind;
    switch (step) {
    case BrowseStep::First:
        if (count == 0)
            return {K::Empty};
        return {K::Show, 1};
    case BrowseStep::Last:
        if (count == 0)
            return {K::Empty};
        return {K::Show, count};
    case BrowseStep::Next: {
        // The position is read before the count is looked at.
        const qint64 n = position.isEmpty() ? 0 : PositionNumber(position);
        if (count == 0)
            return {K::Empty, 0, true};
        if (n >= count)
            return {K::Silent};
        return {K::Show, n + 1};
    }
    case BrowseStep::Previous:
        // On the first record nothing happens, even when the archive has since emptied.
        if (position == QLatin1String("1"))
            return {K::Silent};
        if (count == 0)
            return {K::Empty};
        // From a new record Previous starts at the first record, not the last.
        if (position.isEmpty())
            return {K::Show, 1};
        return {K::Show, PositionNumber(position) - 1};
    }
    return {K::Silent};
}

} // namespace qv

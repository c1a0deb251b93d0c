#pragma once
// Which records the search window and the flagged list show.
#include "archive/scheda.h"

#include <QString>
#include <QStringList>
#include <array>

namespace qv {

// The search window's filter over fields 1 to 10. A filter counts only when it holds more
// than blanks; then its text as typed must occur in its own field, A-Z folded on both sides.
class SearchFilter {
public:
    static constexpr int kFields = 10;
    explicit SearchFilter(const QStringList& typed);

    int SetCount() const { return m_setCount; }
    // Every record passes when no filter is set.
    bool Passes(const TScheda& record) const;

private:
    std::array<QString, kFields> m_keys; // empty where the filter is not set
    int m_setCount = 0;
    mutable QString m_field; // scratch for the field under test, reused from record to record
};

// Whether the record is flagged: its flag reads exactly "Sì".
bool IsFlagged(const TScheda& record);

} // namespace qv

/*
 * Decides record by record whether a record belongs to a period summary, and keeps the code title
 * that the reading so far implies. Fields are decoded into one reused scratch string, first for
 * the code and then for the date.
 */
#include "lists/summary.h"

#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/text.h"

namespace qv {

// Only the blank test uses the trimmed text. The key keeps any blanks around the typed text, and
// they must occur in the code too.
SummarySelection::SummarySelection(const QString& filterAsTyped, const QDate& start,
                                   const QDate& end)
    : m_key(LowerCaseAZ(filterAsTyped)), m_trimmed(Trim(filterAsTyped)),
      m_blank(m_trimmed.isEmpty()), m_start(start), m_end(end) {}

namespace {

// The field as read (decoded, trimmed) into a string kept from record to record.
const QString& Decoded(const TScheda& record, TScheda::FieldId f, QString& into) {
    const QByteArrayView bytes = record.TrimmedBytes(f);
    // One character per byte, so the byte count is the final length.
    into.resize(bytes.size());
    DecodeCodePage(bytes.data(), bytes.size(), reinterpret_cast<char16_t*>(into.data()));
    return into;
}

} // namespace

bool SummarySelection::Admits(const TScheda& record) {
    using F = TScheda::FieldId;
    if (m_blank) {
        m_title = QStringLiteral("Tutti i codici");
    } else {
        QString& code = m_field;
        // A record without a code is rejected before it can set the title.
        if (Decoded(record, F::Codice, code).isEmpty())
            return false;
        // The title is set before the match, so a record that then fails still names the filter.
        m_title = m_trimmed;
        LowerAZ(code);
        if (!code.contains(m_key))
            return false;
    }
    QDate date;
    // The code is no longer needed, so the same scratch string now holds the date.
    if (!TryStrToDate(Decoded(record, F::Data, m_field), date))
        return false;
    // Both ends of the interval count.
    return date >= m_start && date <= m_end;
}

QString IntervalText(const QString& startText, const QString& endText) {
    return QStringLiteral("Dal   ") + Trim(startText) + QStringLiteral("   al   ") + Trim(endText);
}

} // namespace qv

#include "lists/summary.h"

#include "platform/dates.h"
#include "platform/text.h"

namespace qv {

SummarySelection::SummarySelection(const QString& filterAsTyped, const QDate& start,
                                   const QDate& end)
    : m_key(LowerCaseAZ(filterAsTyped)), m_trimmed(Trim(filterAsTyped)),
      m_blank(m_trimmed.isEmpty()), m_start(start), m_end(end)
{
}

bool SummarySelection::Admits(const TScheda& record)
{
    using F = TScheda::FieldId;
    if (m_blank) {
        m_title = QStringLiteral("Tutti i codici");
    } else {
        const QString code = record.Field(F::Codice);
        if (code.isEmpty())
            return false;
        m_title = m_trimmed;
        if (!LowerCaseAZ(code).contains(m_key))
            return false;
    }
    QDate date;
    if (!TryStrToDate(record.Field(F::Data), date))
        return false;
    return date >= m_start && date <= m_end;
}

QString IntervalText(const QString& startText, const QString& endText)
{
    return QStringLiteral("Dal   ") + Trim(startText) + QStringLiteral("   al   ") + Trim(endText);
}

} // namespace qv

/*
 * Fills the record report's memos from an on-screen record and formats the footer time in the
 * locale's long format without the time zone.
 */
#include "reports/recordreport.h"

#include "platform/dates.h"
#include "platform/text.h"

#include <QRegularExpression>

namespace qv {

void FillRecordReport(TReport& report, const RecordOnScreen& record, const QDateTime& now) {
    report.Page(QStringLiteral("Page1")).SetOrientation(Orientation::Portrait);
    report.Memo(QStringLiteral("txtTitolo")).SetText(QStringLiteral("SCHEDA INFORMATIVA"));
    for (size_t i = 0; i < record.titles.size(); ++i) {
        // Two-digit row numbers name the memos: index 0 fills titCampo01 and txtCampo01, and index
        // 22 fills titCampo23.
        const QString row = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        report.Memo(QStringLiteral("titCampo") + row).SetText(Trim(record.titles[i]));
        report.Memo(QStringLiteral("txtCampo") + row).SetText(Trim(record.values[i]));
    }
    // Row 24 holds the flag, after the 23 rows of the loop.
    report.Memo(QStringLiteral("titCampo24")).SetText(QStringLiteral("Segnalato:"));
    report.Memo(QStringLiteral("txtCampo24"))
        .SetText(record.flagged ? QStringLiteral("Sì") : QStringLiteral("No"));
    report.Memo(QStringLiteral("txtCalce"))
        .SetText(QStringLiteral("Stampa eseguita in data ") + DateToStr(now.date()) +
                 QStringLiteral(" alle ore ") + LongTimeText(now.time()));
}

QString LongTimeText(const QTime& time, const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop the time-zone fields and the blanks around them.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    format = Trim(format.replace(zone, QStringLiteral(" ")));
    return locale.toString(time, format);
}

} // namespace qv

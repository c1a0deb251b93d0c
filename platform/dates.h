#pragma once
// The process-wide date settings and the conversions that follow them.
#include <QChar>
#include <QDate>
#include <QString>

namespace qv {

struct FormatSettings {
    QString ShortDateFormat;   // "dd/mm/yyyy" once a window has set it
    QChar DateSeparator;       // the locale's, "/" where the locale gives none
    QChar DecimalSeparator;
};

// The one settings record of the process.
FormatSettings& Formats();
// What the windows' creation handlers do: short date format "dd/mm/yyyy", decimal ",".
void SetDateSettings();

// The date in the short date format, the "/" printed as the date separator.
QString DateToStr(const QDate& d);
// Parses a text in the short date format; false when it names no real date
// (year 1-9999, month lengths, 29 February only in leap years).
bool TryStrToDate(const QString& s, QDate& out);
// Like TryStrToDate, raising ConvertError on a bad text.
QDate StrToDate(const QString& s);
// Whether the text names a real date in the short date format.
bool IsDate(const QString& s);

} // namespace qv

#pragma once
// The process-wide date settings and the conversions that follow them.
#include <QChar>
#include <QDate>
#include <QString>

namespace qv {

struct FormatSettings {
    // "dd/mm/yyyy" once a window has set it; empty before. Letters d, m and y (one or
    // two of d and m, two or four of y) stand for the parts, "/" for the date separator,
    // anything else is printed as it stands. An empty format counts as "dd/mm/yyyy".
    QString ShortDateFormat;
    QChar DateSeparator;    // the locale's, "/" where the locale gives none
    QChar DecimalSeparator; // the locale's until a window sets ","
};

// The one settings record of the process.
FormatSettings& Formats();
// What the windows' creation handlers do: short date format "dd/mm/yyyy", decimal ",".
void SetDateSettings();

// The date in the short date format, the "/" printed as the date separator; empty for
// an invalid date.
QString DateToStr(const QDate& d);
// Parses a text in the short date format; false when it names no real date
// (year 1-9999, month lengths, 29 February only in leap years).
// After trimming, the text must be exactly three groups of digits joined by the date
// separator, in the order of the format: day and month of one or two digits, the year of
// one to four digits, taken as written (no century is added to a short year).
bool TryStrToDate(const QString& s, QDate& out);
// Like TryStrToDate, raising ConvertError on a bad text.
QDate StrToDate(const QString& s);
// Whether the text names a real date in the short date format.
bool IsDate(const QString& s);

} // namespace qv

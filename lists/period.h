#pragma once
// The period of a summary: day and month names as the criteria window offers them, and the
// date texts built from them.
#include <QString>
#include <QStringList>

namespace qv {

// "01" to "31".
QStringList DayItems();
// "Gennaio" to "Dicembre".
QStringList MonthItems();
// The month's number "01" to "12" for a month name in any letter case (A-Z folded) with
// blanks around it; empty for anything else.
QString MonthNumber(const QString& text);
// Whether the trimmed text is exactly one of the day items.
bool IsDayItem(const QString& text);
// Day, the date separator, the month's number, the date separator, year; each part trimmed.
QString PeriodDateText(const QString& day, const QString& month, const QString& year);

} // namespace qv

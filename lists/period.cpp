/*
 * Builds the items of the period pickers and turns a chosen day, month name and year into one date
 * text. Month names map to two-digit numbers by their position in MonthItems.
 */
#include "lists/period.h"

#include "platform/dates.h"
#include "platform/text.h"

namespace qv {

QStringList DayItems() {
    QStringList items;
    for (int d = 1; d <= 31; ++d)
        items << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    return items;
}

QStringList MonthItems() {
    return {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
            QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
            QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
            QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
}

QString MonthNumber(const QString& text) {
    const QString key = Trim(LowerCaseAZ(text));
    const QStringList months = MonthItems();
    for (int i = 0; i < months.size(); ++i)
        if (key == LowerCaseAZ(months[i]))
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return QString();
}

bool IsDayItem(const QString& text) {
    // Only the padded forms match: "07" is a day item, "7" is not.
    return DayItems().contains(Trim(text));
}

QString PeriodDateText(const QString& day, const QString& month, const QString& year) {
    const QChar sep = Formats().DateSeparator;
    // An unknown month gives an empty number, leaving the two separators side by side.
    return Trim(day) + sep + MonthNumber(month) + sep + Trim(year);
}

} // namespace qv

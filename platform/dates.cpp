/*
 * Keeps one process-wide settings record, seeded from the system locale on first use, and converts
 * dates to and from text in its short date format. DateToStr walks the format in runs of one
 * repeated letter and prints each run. TryStrToDate splits the trimmed text on the date separator
 * into three groups and gives them to day, month and year in the order PartOrder finds in the
 * format. StrToDate and IsDate both go through TryStrToDate, so every parsing rule lives there.
 */
#include "platform/dates.h"

#include "platform/errors.h"
#include "platform/text.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace qv {

namespace {

// The locale's date separator: the first mark between the parts of its short date format.
// Blanks do not count ("d MMM yyyy" names the month, it has no separator).
QChar LocaleDateSeparator() {
    // The first character that is no letter, blank or quote wins: "dd.MM.yyyy" gives ".".
    const QString f = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : f)
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    // A format made only of letters, blanks and quotes has no separator of its own.
    return QLatin1Char('/');
}

FormatSettings InitialSettings() {
    FormatSettings f;
    f.DateSeparator = LocaleDateSeparator();
    // Only the first character of the locale's decimal point is kept.
    f.DecimalSeparator = QLocale::system().decimalPoint().at(0);
    return f;
}

QStringView EffectiveFormat() {
    const QString& f = Formats().ShortDateFormat;
    return f.isEmpty() ? QStringView(u"dd/mm/yyyy") : QStringView(f);
}

// Day, month and year as they come in the format: 'd', 'm', 'y', by first appearance;
// "dmy" unless all three appear.
std::array<char, 3> PartOrder(QStringView format) {
    std::array<char, 3> order{};
    int found = 0;
    for (const QChar c : format) {
        const char16_t l = c.toLower().unicode();
        // Only the first appearance of each letter counts: "yyyy-mm-dd" gives y, m, d, while
        // "dd/mm/yyyy" gives d, m, y.
        if ((l == u'd' || l == u'm' || l == u'y') && found < 3 &&
            std::find(order.begin(), order.begin() + found, char(l)) == order.begin() + found)
            order[static_cast<size_t>(found++)] = char(l);
    }
    return found == 3 ? order : std::array<char, 3>{'d', 'm', 'y'};
}

// A group of 1..maxDigits ASCII digits; -1 otherwise.
int Number(QStringView s, int maxDigits) {
    // Groups that are too long fail before any digit is read, so "007" as a day gives -1. The
    // largest results are 99 and 9999.
    if (s.isEmpty() || s.size() > maxDigits)
        return -1;
    int n = 0;
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

} // namespace

FormatSettings& Formats() {
    // Built on the first call, so the locale is read once.
    static FormatSettings settings = InitialSettings();
    return settings;
}

void SetDateSettings() {
    // The date separator keeps the locale's value.
    Formats().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    Formats().DecimalSeparator = QLatin1Char(',');
}

QString DateToStr(const QDate& d) {
    if (!d.isValid())
        return QString();
    const QStringView f = EffectiveFormat();
    QString out;
    // For 5 March 2024 in "dd/mm/yyyy": the run "dd" prints "05", "/" prints the separator, "mm"
    // prints "03", and "yyyy" prints "2024". A single "d" would print "5".
    for (qsizetype i = 0; i < f.size();) {
        const QChar l = f.at(i).toLower();
        qsizetype run = 1;
        while (i + run < f.size() && f.at(i + run).toLower() == l)
            ++run;
        if (l == QLatin1Char('d') || l == QLatin1Char('m')) {
            const int v = l == QLatin1Char('d') ? d.day() : d.month();
            out += QString::number(v).rightJustified(run >= 2 ? 2 : 1, QLatin1Char('0'));
        } else if (l == QLatin1Char('y')) {
            // One or two y print the last two digits (2024 gives "24"). Three or more print four
            // digits, zero-padded (year 800 gives "0800").
            out += run <= 2 ? QString::number(d.year() % 100).rightJustified(2, QLatin1Char('0'))
                            : QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
        } else if (l == QLatin1Char('/')) {
            out += QString(run, Formats().DateSeparator);
        } else {
            // Other characters are copied in their original case, even though runs were matched in
            // lower case.
            out += f.mid(i, run);
        }
        i += run;
    }
    return out;
}

bool TryStrToDate(const QString& s, QDate& out) {
    // The text is taken apart in place: a summary converts the date of every record.
    const QStringView text = TrimmedView(QStringView(s));
    const QChar separator = Formats().DateSeparator;
    QStringView parts[3];
    int count = 0;
    qsizetype from = 0;
    // The loop runs one past the end so that the last group is closed there. "1/2/2024" gives "1",
    // "2" and "2024". An empty group, as in "1//2024", reaches Number and fails there.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != separator)
            continue;
        if (count == 3)
            return false;
        parts[count++] = text.mid(from, i - from);
        from = i + 1;
    }
    if (count != 3)
        return false;
    // Only the order of the parts comes from the format. The parser always splits on
    // DateSeparator.
    const std::array<char, 3> order = PartOrder(EffectiveFormat());
    int day = -1, month = -1, year = -1;
    for (int i = 0; i < 3; ++i) {
        switch (order[static_cast<size_t>(i)]) {
        case 'd':
            day = Number(parts[i], 2);
            break;
        case 'm':
            month = Number(parts[i], 2);
            break;
        default:
            year = Number(parts[i], 4);
            break;
        }
    }
    // A failed group stays -1, which QDate::isValid rejects. "31/04/2024" fails because April has
    // 30 days.
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    out = QDate(year, month, day);
    return true;
}

QDate StrToDate(const QString& s) {
    QDate d;
    if (!TryStrToDate(s, d))
        throw ConvertError(QStringLiteral("'%1' is not a valid date").arg(s));
    return d;
}

bool IsDate(const QString& s) {
    QDate d;
    return TryStrToDate(s, d);
}

} // namespace qv

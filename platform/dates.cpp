#include "platform/dates.h"

#include "platform/errors.h"
#include "platform/text.h"

#include <QLocale>
#include <QStringList>

namespace qv {

namespace {

// The locale's date separator: the first mark between the parts of its short date format.
// Blanks do not count ("d MMM yyyy" names the month, it has no separator).
QChar LocaleDateSeparator()
{
    const QString f = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : f)
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return QLatin1Char('/');
}

FormatSettings InitialSettings()
{
    FormatSettings f;
    f.DateSeparator = LocaleDateSeparator();
    f.DecimalSeparator = QLocale::system().decimalPoint().at(0);
    return f;
}

QString EffectiveFormat()
{
    const QString& f = Formats().ShortDateFormat;
    return f.isEmpty() ? QStringLiteral("dd/mm/yyyy") : f;
}

// Day, month and year as they come in the format: 'd', 'm', 'y', by first appearance.
QString PartOrder(const QString& format)
{
    QString order;
    for (const QChar c : format) {
        const QChar l = c.toLower();
        if ((l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y')) && !order.contains(l))
            order += l;
    }
    return order.size() == 3 ? order : QStringLiteral("dmy");
}

// A group of 1..maxDigits ASCII digits; -1 otherwise.
int Number(const QString& s, int maxDigits)
{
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

FormatSettings& Formats()
{
    static FormatSettings settings = InitialSettings();
    return settings;
}

void SetDateSettings()
{
    Formats().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    Formats().DecimalSeparator = QLatin1Char(',');
}

QString DateToStr(const QDate& d)
{
    if (!d.isValid())
        return QString();
    const QString f = EffectiveFormat();
    QString out;
    for (qsizetype i = 0; i < f.size();) {
        const QChar l = f.at(i).toLower();
        qsizetype run = 1;
        while (i + run < f.size() && f.at(i + run).toLower() == l)
            ++run;
        if (l == QLatin1Char('d') || l == QLatin1Char('m')) {
            const int v = l == QLatin1Char('d') ? d.day() : d.month();
            out += QString::number(v).rightJustified(run >= 2 ? 2 : 1, QLatin1Char('0'));
        } else if (l == QLatin1Char('y')) {
            out += run <= 2 ? QString::number(d.year() % 100).rightJustified(2, QLatin1Char('0'))
                            : QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
        } else if (l == QLatin1Char('/')) {
            out += QString(run, Formats().DateSeparator);
        } else {
            out += f.mid(i, run);
        }
        i += run;
    }
    return out;
}

bool TryStrToDate(const QString& s, QDate& out)
{
    const QStringList parts = Trim(s).split(Formats().DateSeparator);
    if (parts.size() != 3)
        return false;
    const QString order = PartOrder(EffectiveFormat());
    int day = -1, month = -1, year = -1;
    for (int i = 0; i < 3; ++i) {
        switch (order.at(i).unicode()) {
        case 'd': day = Number(parts.at(i), 2); break;
        case 'm': month = Number(parts.at(i), 2); break;
        default: year = Number(parts.at(i), 4); break;
        }
    }
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    out = QDate(year, month, day);
    return true;
}

QDate StrToDate(const QString& s)
{
    QDate d;
    if (!TryStrToDate(s, d))
        throw ConvertError(QStringLiteral("'%1' is not a valid date").arg(s));
    return d;
}

bool IsDate(const QString& s)
{
    QDate d;
    return TryStrToDate(s, d);
}

} // namespace qv

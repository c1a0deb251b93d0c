#include "app/crypt.h"

#include "platform/errors.h"

#include <QList>
#include <cstdint>

namespace TCrypt {

namespace {

constexpr std::uint16_t kStartKey = 0x5D13;
constexpr std::uint16_t kMultiplier = 0x7A49;
constexpr std::uint16_t kIncrement = 0x3A5E;

// The key is fed with the scrambled byte in both directions, so unscrambling retraces it.
std::uint16_t NextKey(std::uint16_t key, std::uint8_t scrambled) {
    return static_cast<std::uint16_t>((scrambled + key) * kMultiplier + kIncrement);
}

// Only ASCII hex digits: no signs, blanks or other scripts' digits.
int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

QString Encripta(const QString& plain) {
    static const char digits[] = "0123456789ABCDEF";
    QString stored;
    stored.reserve(plain.size() * 2);
    std::uint16_t key = kStartKey;
    for (const QChar ch : plain) {
        // Codes above 0xFF wrap; the password windows refuse such passwords before setting them.
        const auto p = static_cast<std::uint8_t>(ch.unicode() & 0xFF);
        const auto c = static_cast<std::uint8_t>(p ^ (key >> 8));
        stored += QLatin1Char(digits[c >> 4]);
        stored += QLatin1Char(digits[c & 0x0F]);
        key = NextKey(key, c);
    }
    return stored;
}

QString Desencripta(const QString& stored) {
    const qsizetype n = stored.size() / 2;
    QList<std::uint8_t> scrambled;
    scrambled.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = HexValue(stored.at(2 * i));
        const int lo = HexValue(stored.at(2 * i + 1));
        if (hi < 0 || lo < 0)
            throw qv::ConvertError(
                QStringLiteral("'%1' is not a valid integer value").arg(stored.mid(2 * i, 2)));
        scrambled.append(static_cast<std::uint8_t>(hi * 16 + lo));
    }

    QString plain;
    plain.reserve(n);
    std::uint16_t key = kStartKey;
    for (const std::uint8_t c : scrambled) {
        plain += QChar(static_cast<char16_t>(c ^ (key >> 8)));
        key = NextKey(key, c);
    }
    return plain;
}

} // namespace TCrypt

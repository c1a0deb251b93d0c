#include "platform/codepage.h"

#include "platform/text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace qv {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five codes it leaves undefined
// stand for the control characters of the same value, so every byte decodes and encodes back.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

int CodePageByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

QByteArray ToCodePage(const QString& text) {
    const QString s = Composed(text);
    QByteArray out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A character beyond the 16-bit range is one character, so one "?", not two.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        const int byte = c.isSurrogate() ? -1 : CodePageByte(c.unicode());
        out.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

namespace {

// Every byte's character, for decoding without a test per byte.
constexpr auto kDecode = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b);
    return t;
}();

// The four low bytes of x, each widened to a UTF-16 unit, as they lie in memory on a
// little-endian machine.
std::uint64_t WidenFour(std::uint64_t x) {
    x &= 0xFFFFFFFFull;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    return (x | (x << 8)) & 0x00FF00FF00FF00FFull;
}

} // namespace

char16_t* DecodeCodePage(const char* data, qsizetype length, char16_t* to) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    if (length <= 0)
        return to;
    if (std::endian::native != std::endian::little || length < 8) {
        for (qsizetype i = 0; i < length; ++i)
            to[i] = kDecode[bytes[i]];
        return to + length;
    }
    // Windows-1252 is Latin-1 but for 0x80-0x9F: eight bytes with none of those (a byte
    // 100x xxxx) widen as they are, at once. Whole archives are decoded this way.
    const auto decodeEight = [bytes, to](qsizetype at) {
        std::uint64_t w;
        std::memcpy(&w, bytes + at, sizeof w);
        if (w & ~(w << 1) & ~(w << 2) & 0x8080808080808080ull) {
            for (qsizetype k = at; k < at + 8; ++k)
                to[k] = kDecode[bytes[k]];
            return;
        }
        const std::uint64_t low = WidenFour(w);
        const std::uint64_t high = WidenFour(w >> 32);
        std::memcpy(to + at, &low, sizeof low);
        std::memcpy(to + at + 4, &high, sizeof high);
    };
    for (qsizetype at = 0; at + 8 <= length; at += 8)
        decodeEight(at);
    if (length % 8 != 0)
        decodeEight(length - 8); // the last bytes, overlapping those already decoded
    return to + length;
}

void AppendFromCodePage(QString& out, const char* data, qsizetype length) {
    if (length <= 0)
        return;
    const qsizetype at = out.size();
    out.resize(at + length);
    DecodeCodePage(data, length, reinterpret_cast<char16_t*>(out.data()) + at);
}

QString FromCodePage(const char* data, int length) {
    QString out;
    AppendFromCodePage(out, data, length);
    return out;
}

QString FromCodePage(const QByteArray& bytes) {
    return FromCodePage(bytes.constData(), static_cast<int>(bytes.size()));
}

} // namespace qv

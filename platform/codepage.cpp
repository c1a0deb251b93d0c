#include "platform/codepage.h"

#include "platform/text.h"

#include <array>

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

char EncodeChar(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QByteArray ToCodePage(const QString& text) {
    const QString s = Composed(text);
    QByteArray out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A character beyond the 16-bit range is one character, so one "?", not two.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        out.append(c.isSurrogate() ? '?' : EncodeChar(c.unicode()));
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

} // namespace

char16_t* DecodeCodePage(const char* data, qsizetype length, char16_t* to) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // Most stored text is plain ASCII, which widens as it is; the table is for the rest.
    unsigned char high = 0;
    for (qsizetype i = 0; i < length; ++i)
        high |= bytes[i];
    if (high < 0x80) {
        for (qsizetype i = 0; i < length; ++i)
            to[i] = bytes[i];
    } else {
        for (qsizetype i = 0; i < length; ++i)
            to[i] = kDecode[bytes[i]];
    }
    return to + (length > 0 ? length : 0);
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

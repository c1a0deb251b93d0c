/*
 * Lays out a record as thirty fields packed end to end, each a length byte followed by its
 * capacity in text bytes. The layout table is built at compile time and checked by static_assert.
 * Writes encode, trim and cut the text; reads clamp the length and trim the bytes.
 */
#include "archive/scheda.h"

#include "platform/codepage.h"
#include "platform/text.h"

#include <cstring>

namespace qv {

namespace {

struct Layout {
    int offset;
    int capacity;
};

// Each field takes one length byte plus its capacity, and the next field starts right after it.
constexpr std::array<Layout, TScheda::FieldCount> MakeLayout() {
    std::array<Layout, TScheda::FieldCount> t{};
    constexpr int capacities[TScheda::FieldCount] = {
        50,  50,  50,  50,  50,  50,  50,  50,  50, 50, 50, 50, // Campo01-12
        250, 250, 250, 250, 250, 250, 250, 250,                 // Campo13-20
        50,  10,  250, 2,                                       // Codice, Data, Note, Segnala
        250, 250, 250,                                          // File01-03
        250, 250, 250,                                          // Desc01-03
    };
    int offset = 0;
    for (int i = 0; i < TScheda::FieldCount; ++i) {
        t[i] = {offset, capacities[i]};
        offset += 1 + capacities[i];
    }
    return t;
}

constexpr auto kLayout = MakeLayout();
// Traced: fields 1 to 12 take 12×51 = 612 bytes and fields 13 to 20 take 8×251 = 2008, so Codice
// starts at 2620. Adding 51, 11 and 251 puts Segnala at 2933. Its 3 bytes and six fields of 251
// bytes end at 4442.
static_assert(kLayout[TScheda::Desc03].offset + 1 + kLayout[TScheda::Desc03].capacity ==
              TScheda::kSize);
static_assert(kLayout[TScheda::Codice].offset == 2620 && kLayout[TScheda::Segnala].offset == 2933);

} // namespace

int TScheda::Offset(FieldId f) {
    return kLayout[f].offset;
}
int TScheda::Capacity(FieldId f) {
    return kLayout[f].capacity;
}

TScheda::TScheda() = default;

void TScheda::SetField(FieldId f, const QString& text) {
    const Layout l = kLayout[f];
    // The cut at capacity comes after the trim, so a cut can end on a blank; TrimmedBytes trims
    // that blank on read.
    const QByteArray bytes = ToCodePage(Trim(OneLine(text))).left(l.capacity);
    m_bytes[l.offset] = static_cast<char>(bytes.size());
    std::memcpy(m_bytes.data() + l.offset + 1, bytes.constData(),
                static_cast<size_t>(bytes.size()));
}

QString TScheda::Field(FieldId f) const {
    const QByteArrayView bytes = TrimmedBytes(f);
    return FromCodePage(bytes.data(), static_cast<int>(bytes.size()));
}

QByteArrayView TScheda::TrimmedBytes(FieldId f) const {
    const Layout l = kLayout[f];
    // The unsigned cast keeps lengths from 128 to 255 from reading as negative.
    const int length = static_cast<unsigned char>(m_bytes[l.offset]);
    return TrimmedView(
        QByteArrayView(m_bytes.data() + l.offset + 1, length < l.capacity ? length : l.capacity));
}

void TScheda::SetSegnala(bool flagged) {
    // Three bytes fill the length byte and the two-byte capacity exactly, without going through
    // ToCodePage.
    const char* bytes = flagged ? "\x02\x53\xEC" : "\x02\x4E\x6F";
    std::memcpy(m_bytes.data() + kLayout[Segnala].offset, bytes, 3);
}

} // namespace qv

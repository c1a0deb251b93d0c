#pragma once
// One record of the archive: thirty length-prefixed 8-bit text fields, 4442 bytes in all.
#include <QByteArrayView>
#include <QString>
#include <array>

namespace qv {

class TScheda {
public:
    static constexpr int kSize = 4442;
    // Text fields 1 to 20, the fields the user gives titles to.
    static constexpr int kTextFields = 20;

    enum FieldId {
        Campo01,
        Campo02,
        Campo03,
        Campo04,
        Campo05,
        Campo06,
        Campo07,
        Campo08,
        Campo09,
        Campo10,
        Campo11,
        Campo12,
        Campo13,
        Campo14,
        Campo15,
        Campo16,
        Campo17,
        Campo18,
        Campo19,
        Campo20,
        Codice,
        Data,
        Note,
        Segnala,
        File01,
        File02,
        File03,
        Desc01,
        Desc02,
        Desc03,
        FieldCount
    };

    // Text field n, 1 to 20.
    static constexpr FieldId Campo(int n) { return static_cast<FieldId>(Campo01 + n - 1); }
    // Where a field's length byte lies, and how many text bytes follow it.
    static int Offset(FieldId f);
    static int Capacity(FieldId f);

    // Zero bytes; from then on only reads and fills change the buffer.
    TScheda();

    // Trims the text, converts it to the code page and cuts it to the field's capacity; a
    // field is one line, so a line break in the text is a blank.
    // Only the length byte and the text bytes are written: what follows the text keeps
    // whatever the buffer held before, which no reader looks at.
    void SetField(FieldId f, const QString& text);
    // The field's text, decoded and trimmed. A length byte beyond the capacity (never
    // written by this program) reads as the capacity.
    QString Field(FieldId f) const;
    // The same text still in the code page, pointing into the buffer: for readers that go
    // through many records and would otherwise make a string per field. Only bytes up to
    // 0x20 decode to characters up to U+0020, so trimming the bytes trims the text.
    QByteArrayView TrimmedBytes(FieldId f) const;
    // The flag has two fixed byte forms, "Sì" and "No" in Windows-1252, whatever the text
    // conversion does.
    void SetSegnala(bool flagged);

    // The raw record, as read from and written to the file.
    char* Bytes() { return m_bytes.data(); }
    const char* Bytes() const { return m_bytes.data(); }

private:
    std::array<char, kSize> m_bytes{};
};

} // namespace qv

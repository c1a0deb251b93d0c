#include "lists/recordline.h"

#include "archive/archive.h"
#include "platform/codepage.h"
#include "platform/text.h"

#include <algorithm>

namespace qv {

namespace {

using F = TScheda::FieldId;

// A padded column: the trimmed field cut to width characters or filled with blanks to it.
// The code page has one byte per character, so the bytes can be counted instead.
char16_t* PutColumn(char16_t* at, QByteArrayView field, qsizetype width) {
    const qsizetype n = std::min(field.size(), width);
    at = DecodeCodePage(field.data(), n, at);
    return std::fill_n(at, width - n, u' ');
}

template <size_t N> char16_t* Put(char16_t* at, const char16_t (&text)[N]) {
    return std::copy_n(text, N - 1, at);
}

// Builds the line into line, reusing its storage: a whole-archive look-up builds one line
// per record and keeps none of them. The length is known before the first character, so
// the line is sized once and filled in place.
void BuildLine(QString& line, const TScheda& r) {
    const QByteArrayView note = r.TrimmedBytes(F::Note);
    const qsizetype length = 132 + note.size();
    line.reserve(length); // exactly, for a new line
    line.resize(length);
    char16_t* at = reinterpret_cast<char16_t*>(line.data());
    at = PutColumn(at, r.TrimmedBytes(F::Campo01), 25);
    at = Put(at, u"  ");
    at = PutColumn(at, r.TrimmedBytes(F::Campo02), 25);
    at = Put(at, u"  ");
    at = PutColumn(at, r.TrimmedBytes(F::Campo03), 25);
    at = Put(at, u"  Cod. ");
    at = PutColumn(at, r.TrimmedBytes(F::Codice), 20);
    at = Put(at, u"  Data: ");
    at = PutColumn(at, r.TrimmedBytes(F::Data), 10);
    at = Put(at, u"  Note: ");
    DecodeCodePage(note.data(), note.size(), at);
}

} // namespace

QString RecordLine(const TScheda& r) {
    QString line;
    BuildLine(line, r);
    return line;
}

void ForEachRecordWithLine(ArchiveFile& open, const QString& chosen,
                           const std::function<void(const TScheda&, qint64)>& handle) {
    const QString wanted = Trim(chosen);
    QString line;
    while (open.ReadNext()) {
        BuildLine(line, open.Record());
        if (TrimmedView(QStringView(line)) == wanted)
            handle(open.Record(), open.Position());
    }
}

} // namespace qv

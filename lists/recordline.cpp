#include "lists/recordline.h"

#include "archive/archive.h"
#include "platform/codepage.h"
#include "platform/text.h"

#include <algorithm>

namespace qv {

namespace {

// The line before the note with every column blank: each line starts as a copy of it, and
// the fields are then decoded over their columns.
constexpr auto kFrame = [] {
    std::array<char16_t, kLineNoteStart> frame{};
    auto at = frame.begin();
    for (const LineColumn& c : kLineColumns) {
        at = std::copy(c.before.begin(), c.before.end(), at);
        at = std::fill_n(at, c.width, u' ');
    }
    std::copy(kLineNoteLabel.begin(), kLineNoteLabel.end(), at);
    return frame;
}();

// Builds the line into line, reusing its storage: a whole-archive look-up builds one line
// per record and keeps none of them. The length is known before the first character, so
// the line is sized once and filled in place.
void BuildLine(QString& line, const TScheda& r) {
    const QByteArrayView note = r.TrimmedBytes(TScheda::Note);
    const qsizetype length = kLineNoteStart + note.size();
    line.reserve(length); // exactly, for a new line
    line.resize(length);
    char16_t* const text = reinterpret_cast<char16_t*>(line.data());
    std::copy(kFrame.begin(), kFrame.end(), text);
    char16_t* column = text;
    for (const LineColumn& c : kLineColumns) {
        column += c.before.size();
        // The code page has one byte per character, so the bytes can be counted instead.
        const QByteArrayView field = r.TrimmedBytes(c.field);
        DecodeCodePage(field.data(), std::min(field.size(), c.width), column);
        column += c.width;
    }
    DecodeCodePage(note.data(), note.size(), text + kLineNoteStart);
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

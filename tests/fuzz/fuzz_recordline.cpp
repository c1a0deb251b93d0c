// Any 4442 bytes as one record: its list line has exactly 132 characters before the note,
// every piece sits in its own columns, and the note that ends the line is trimmed.
#include "archive/scheda.h"
#include "lists/recordline.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>

namespace {

using F = qv::TScheda::FieldId;

// A padded column: the trimmed field cut or filled with blanks to its width.
bool IsColumn(const QString& line, int from, int width, const QString& field) {
    return line.mid(from, width) == (field + QString(width, QLatin1Char(' '))).left(width);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::TScheda record;
    std::memcpy(record.Bytes(), data,
                size < size_t(qv::TScheda::kSize) ? size : size_t(qv::TScheda::kSize));

    const QString line = qv::RecordLine(record);
    if (line.size() < 132)
        qvfuzz::Fail("a line shorter than the 132 columns before the note");
    if (!IsColumn(line, 0, 25, record.Field(F::Campo01)) ||
        line.mid(25, 2) != QLatin1String("  ") ||
        !IsColumn(line, 27, 25, record.Field(F::Campo02)) ||
        line.mid(52, 2) != QLatin1String("  ") ||
        !IsColumn(line, 54, 25, record.Field(F::Campo03)) ||
        line.mid(79, 7) != QLatin1String("  Cod. ") ||
        !IsColumn(line, 86, 20, record.Field(F::Codice)) ||
        line.mid(106, 8) != QLatin1String("  Data: ") ||
        !IsColumn(line, 114, 10, record.Field(F::Data)) ||
        line.mid(124, 8) != QLatin1String("  Note: "))
        qvfuzz::Fail("a piece out of its columns");

    const QString note = line.mid(132);
    if (note != qv::Trim(note))
        qvfuzz::Fail("the note is not trimmed");
    if (note != record.Field(F::Note))
        qvfuzz::Fail("the note is not the record's note");
    if (note.size() > qv::TScheda::Capacity(F::Note))
        qvfuzz::Fail("a note longer than its field");
    return 0;
}

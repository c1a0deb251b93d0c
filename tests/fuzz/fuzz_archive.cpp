// Any bytes as a record archive: the whole records are read in order, each field decodes,
// and nothing beyond the whole records is ever read.
#include "archive/archive.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/archivesteps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = qvfuzz::ScratchPath("Database.pro");
    qvfuzz::WriteFile(path, QByteArray(reinterpret_cast<const char*>(data), int(size)));
    qv::ArchiveFile archive;
    qint64 seen = 0;
    qvtest::ReadEveryRecord(
        archive,
        [&seen](const qv::TScheda& record, qint64 number) {
            if (number != ++seen)
                qvfuzz::Fail("records out of order");
            for (int f = 0; f < int(qv::TScheda::FieldCount); ++f) {
                const auto id = static_cast<qv::TScheda::FieldId>(f);
                if (record.Field(id).size() > qv::TScheda::Capacity(id))
                    qvfuzz::Fail("a field longer than its capacity");
            }
        },
        path);
    if (seen != qint64(size) / qv::TScheda::kSize)
        qvfuzz::Fail("record count is not the whole records of the file");
    if (qvfuzz::ReadFile(path).size() != qsizetype(size))
        qvfuzz::Fail("reading changed the file");
    return 0;
}

/*
 * Tests the record archive, a file Database.pro in the program folder holding fixed-size TScheda
 * records one after another. Each ArchiveFile handle has its own record buffer: Fill sets its
 * fields, AppendRecord and OverwriteRecord write it, ReadRecord and ReadEveryRecord load it, and
 * CountRecords counts whole records. The fixture points the program folder at a fresh temporary
 * folder for every test and clears it afterwards. Failure cases cover a folder standing at the
 * file's path, a read-only file, a full disk and record numbers out of range. Session is shown to
 * release the file even when the work throws, after which Position raises InOutError.
 */
#include "archive/archive.h"

#include "platform/appfolder.h"
#include "platform/errors.h"
#include "tests/support/archivesteps.h"
#include "tests/support/disklimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>
#include <unistd.h>

using namespace qv;
using namespace qvtest;

namespace {

// Bytes in one record; every complete archive is a whole multiple of R.
constexpr int R = TScheda::kSize;

class Archive : public ::testing::Test {
protected:
    void SetUp() override { SetAppFolder(dir.path()); }
    void TearDown() override { SetAppFolder(QString()); }

    QString Path() const { return dir.filePath("Database.pro"); }
    QByteArray Content() const {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void SetContent(const QByteArray& bytes) const {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Fills the buffer as the record editor does.
    static void Fill(ArchiveFile& a, const QString& campo01, const QString& codice, bool flagged) {
        // Only the buffer changes; nothing reaches the file until an append or overwrite.
        a.Record().SetField(TScheda::Campo01, campo01);
        a.Record().SetField(TScheda::Codice, codice);
        a.Record().SetField(TScheda::Data, "01/02/2021");
        a.Record().SetSegnala(flagged);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Archive, LiesBesideTheExecutable) {
    EXPECT_EQ(QFileInfo(ArchivePath()), QFileInfo(Path()));
}

TEST_F(Archive, AppendOverwriteAndReadBack) {
    ArchiveFile editor;
    ASSERT_FALSE(QFileInfo::exists(Path()));
    for (int i = 1; i <= 3; ++i) {
        Fill(editor, QStringLiteral(" Scheda %1 ").arg(i), "C" + QString::number(i), i == 2);
        // Record numbers start at 1, so the third append returns 3.
        EXPECT_EQ(AppendRecord(editor), i);
    }
    EXPECT_EQ(Content().size(), 3 * R);

    Fill(editor, QStringLiteral("Città ☃"), "NUOVO", false);
    EXPECT_EQ(OverwriteRecord(editor, 2), 2);

    // Another window's handle and buffer see what was saved.
    ArchiveFile list;
    EXPECT_EQ(CountRecords(list), 3);
    EXPECT_EQ(ReadRecord(list, 2), 2);
    // Blanks around the text are dropped (" Scheda 1 " reads back as "Scheda 1"); "à" survives the
    // record's encoding while the snowman comes back as "?".
    EXPECT_EQ(list.Record().Field(TScheda::Campo01), QStringLiteral("Città ?"));
    EXPECT_EQ(list.Record().Field(TScheda::Codice), "NUOVO");

    QStringList seen;
    ReadEveryRecord(list, [&](const TScheda& r, qint64 number) {
        // Records come in file order with their 1-based numbers; record 2 reads "No" because the
        // overwrite replaced its flag too.
        seen << QString::number(number) + ":" + r.Field(TScheda::Campo01) + ":" +
                    r.Field(TScheda::Segnala);
    });
    EXPECT_EQ(seen,
              QStringList({"1:Scheda 1:No", QStringLiteral("2:Città ?:No"), "3:Scheda 3:No"}));
}

TEST_F(Archive, IncompleteTailIsOverwrittenByTheNextAppend) {
    ArchiveFile a;
    Fill(a, "primo", "A", false);
    const QByteArray one(a.Record().Bytes(), R);
    // A tail shorter than a record is ignored by counting and reading: the test expects 2 records
    // out of two records plus 1234 bytes.
    SetContent(one + one + QByteArray(1234, 'Z'));

    EXPECT_EQ(CountRecords(a), 2);
    int visited = 0;
    ReadEveryRecord(a, [&](const TScheda&, qint64) { ++visited; });
    EXPECT_EQ(visited, 2);

    Fill(a, "terzo", "B", true);
    // The append writes at offset 2 * R, so the garbage tail is replaced and the size becomes
    // exactly 3 * R.
    EXPECT_EQ(AppendRecord(a), 3);
    const QByteArray content = Content();
    ASSERT_EQ(content.size(), 3 * R);
    EXPECT_EQ(content.left(2 * R), one + one);
    EXPECT_EQ(content.mid(2 * R), QByteArray(a.Record().Bytes(), R));
}

TEST_F(Archive, ReadingAMissingArchiveCreatesItEmpty) {
    ArchiveFile a;
    int visited = 0;
    ReadEveryRecord(a, [&](const TScheda&, qint64) { ++visited; });
    EXPECT_EQ(visited, 0);
    EXPECT_TRUE(QFileInfo(Path()).isFile());
    EXPECT_EQ(Content().size(), 0);
    // Record 1 does not exist in an empty archive, so reading it raises.
    EXPECT_THROW(ReadRecord(a, 1), InOutError);
}

TEST_F(Archive, EveryActionFailsOnAnArchiveThatCannotBeOpened) {
    // A folder at the archive's path cannot be opened as a file, so every action below raises and
    // the folder stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Database.pro"));
    ArchiveFile a;
    const std::function<void()> actions[] = {
        [&] { AppendRecord(a); },
        [&] { OverwriteRecord(a, 1); },
        [&] { ReadRecord(a, 1); },
        [&] { CountRecords(a); },
        [&] { ReadEveryRecord(a, [](const TScheda&, qint64) {}); },
    };
    for (const auto& action : actions)
        EXPECT_THROW(action(), InOutError);
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(Archive, ReadOnlyArchiveIsNeverEmptied) {
    ArchiveFile a;
    Fill(a, "uno", "A", false);
    AppendRecord(a);
    const QByteArray before = Content();
    ASSERT_TRUE(
        QFile::setPermissions(Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Under a user that writes despite the permissions, for example root, the test cannot prove
    // anything and is skipped.
    if (::access(QFile::encodeName(Path()).constData(), W_OK) == 0)
        GTEST_SKIP() << "file permissions do not bind this user";

    EXPECT_THROW(AppendRecord(a), InOutError);
    EXPECT_THROW(ReadEveryRecord(a, [](const TScheda&, qint64) {}), InOutError);
    // Both failures leave the file's bytes as they were, so a failed open never truncates it.
    EXPECT_EQ(Content(), before);
}

TEST_F(Archive, FailedWriteIsReported) {
    ArchiveFile a;
    Fill(a, "uno", "A", false);
    DiskLimit full(0);
    ASSERT_TRUE(full.Set());
    // With no room to write, the append raises InOutError instead of returning a record number.
    EXPECT_THROW(AppendRecord(a), InOutError);
}

TEST_F(Archive, OverwriteBeyondTheLastRecordWritesNothing) {
    ArchiveFile a;
    Fill(a, "uno", "A", false);
    AppendRecord(a);
    EXPECT_THROW(OverwriteRecord(a, 3), InOutError);
    EXPECT_THROW(OverwriteRecord(a, 0), InOutError);
    // Only numbers 1 to the count may be overwritten; with one record both 3 and 0 raise, and the
    // size stays one record.
    EXPECT_EQ(Content().size(), R);
}

// The file is released however the work ends, so the next action starts afresh.
TEST_F(Archive, SessionClosesTheFileAlsoOnFailure) {
    ArchiveFile a;
    Fill(a, "uno", "A", false);
    AppendRecord(a);
    EXPECT_THROW(
        ReadEveryRecord(a, [](const TScheda&, qint64) { throw std::runtime_error("stop"); }),
        std::runtime_error);
    EXPECT_THROW(a.Position(), InOutError); // not open any more

    const qint64 count = a.Session([](ArchiveFile& s) {
        const qint64 n = s.RecordCount();
        // n is the count, which as a 1-based number is the last record; its fields stay in the
        // buffer after the session closes the file.
        s.ReadAt(n);
        return n;
    });
    EXPECT_EQ(count, 1);
    EXPECT_EQ(a.Record().Field(TScheda::Campo01), "uno");
    EXPECT_THROW(a.Position(), InOutError);
}

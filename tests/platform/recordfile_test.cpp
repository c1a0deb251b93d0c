/*
 * Tests RecordFile, which reads and writes fixed-size records of TScheda::kSize bytes by record
 * number. Files are built from tagged records so that any misplaced or stale read fails a
 * comparison. The tests cover creating a missing file, a partial record at the end, read-ahead
 * that stays in step with seeks and writes, refused opens that leave the disk untouched, and
 * failed writes. Every operation needs an open file, and errors surface as InOutError.
 */
#include "platform/recordfile.h"

#include "archive/scheda.h"
#include "platform/errors.h"
#include "tests/support/disklimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;

namespace {

constexpr int R = TScheda::kSize; // the archive's records

// Record i: its number in the first bytes, then a filler that differs between neighbours.
QByteArray Rec(int i, char filler = 0) {
    // Example: Rec(3) is "3#" followed by 'd' up to R bytes, and Rec(3, 'X') is the same tag over
    // 'X'. Neighbours differ in filler, so a read that is one record off fails the comparison even
    // past the tag.
    QByteArray r(R, filler ? filler : static_cast<char>('a' + i % 26));
    const QByteArray tag = QByteArray::number(i) + '#';
    r.replace(0, tag.size(), tag);
    return r;
}

QByteArray Records(int from, int to) {
    QByteArray all;
    // Concatenates the records of the half-open range [from, to).
    for (int i = from; i < to; ++i)
        all += Rec(i);
    return all;
}

void WriteFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), content.size());
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray ReadRecord(RecordFile& f) {
    // Read fills exactly R bytes at the pointer it is given.
    QByteArray buf(R, '\0');
    f.Read(buf.data());
    return buf;
}

class RecordFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(RecordFileTest, MissingFileIsCreatedEmpty) {
    // umask can only be read by setting it, so it is set to 0 and put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const QString path = Path("Database.pro");
    RecordFile f(R);
    f.Open(path);
    EXPECT_EQ(f.RecordCount(), 0);
    EXPECT_TRUE(f.Eof());
    EXPECT_EQ(f.Position(), 0);
    f.Close();
    EXPECT_FALSE(f.IsOpen());

    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    // The created file gets 0666 minus the process umask.
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

TEST_F(RecordFileTest, IncompleteTailIsNeitherCountedNorReadAndTheNextRecordGoesOverIt) {
    const QString path = Path("Database.pro");
    const QByteArray whole = Records(0, 3);
    // The 100 stray bytes after three records do not make a record, so RecordCount is 3.
    WriteFile(path, whole + QByteArray(100, 'T'));

    RecordFile f(R);
    f.Open(path);
    EXPECT_EQ(f.RecordCount(), 3);
    f.Seek(2);
    EXPECT_EQ(ReadRecord(f), Rec(2));
    EXPECT_EQ(f.Position(), 3);
    EXPECT_TRUE(f.Eof());
    // Reading at the end throws and leaves the position at 3.
    EXPECT_THROW(ReadRecord(f), InOutError);
    EXPECT_EQ(f.Position(), 3);

    f.Seek(3);
    f.Write(Rec(7).constData());
    EXPECT_EQ(f.Position(), 4);
    EXPECT_EQ(f.RecordCount(), 4);
    f.Close();
    // The record written at position 3 starts at byte 3 * R, on top of the tail.
    EXPECT_EQ(ReadFile(path), whole + Rec(7));
}

TEST_F(RecordFileTest, ReadAheadFollowsSeeksAndWrites) {
    const int n = 600; // well over two read-ahead chunks
    const QString path = Path("Database.pro");
    WriteFile(path, Records(0, n));

    RecordFile f(R);
    f.Open(path);
    ASSERT_EQ(f.RecordCount(), n);
    int i = 0;
    for (; !f.Eof(); ++i)
        ASSERT_EQ(ReadRecord(f), Rec(i)) << i;
    EXPECT_EQ(i, n);

    // A write inside the chunk already read ahead must show on the next read.
    f.Seek(50);
    EXPECT_EQ(ReadRecord(f), Rec(50));
    f.Seek(60);
    // Record 60 lies just past record 50, inside what the read-ahead may already hold, so reading
    // it later must give the 'X' version and not stale bytes.
    f.Write(Rec(60, 'X').constData());
    f.Seek(51);
    for (int k = 51; k < 60; ++k)
        ASSERT_EQ(ReadRecord(f), Rec(k)) << k;
    EXPECT_EQ(ReadRecord(f), Rec(60, 'X'));
    EXPECT_EQ(ReadRecord(f), Rec(61));

    // Backwards, and over a chunk boundary.
    f.Seek(3);
    EXPECT_EQ(ReadRecord(f), Rec(3));
    f.Seek(n - 1);
    EXPECT_EQ(ReadRecord(f), Rec(n - 1));
    f.Close();

    QByteArray expected = Records(0, n);
    // On disk, only record 60 differs from the content written at the start.
    expected.replace(60 * R, R, Rec(60, 'X'));
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(RecordFileTest, OpeningFailuresChangeNothingOnDisk) {
    WriteFile(Path("plain"), "not a folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Database.pro"));
    // Devices and pipes take writes and keep nothing: they are no archive.
    ASSERT_TRUE(QFile::link("/dev/null", Path("null")));
    ASSERT_TRUE(QFile::link("/dev/zero", Path("zero")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);

    // Each path is refused either because it cannot be opened or because it is no regular file.
    const QString cases[] = {
        Path("missing/Database.pro"), // the folder does not exist
        Path("plain/Database.pro"),   // a file where the folder should be
        Path("Database.pro"),         // the archive is a folder
        Path("null"),                 // a link to a device
        Path("zero"),
        "/dev/zero", // a device itself
        Path("fifo"),
    };
    for (const QString& path : cases) {
        RecordFile f(R);
        try {
            f.Open(path);
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const InOutError& e) {
            EXPECT_FALSE(e.message().isEmpty());
        }
        EXPECT_FALSE(f.IsOpen());
    }
    // None of the failed opens created, truncated or replaced anything.
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
    EXPECT_EQ(ReadFile(Path("plain")), "not a folder");
    EXPECT_TRUE(QFileInfo(Path("Database.pro")).isDir());
    EXPECT_EQ(QFileInfo(Path("null")).symLinkTarget(), "/dev/null");
    EXPECT_EQ(QFileInfo(Path("zero")).symLinkTarget(), "/dev/zero");
    struct stat st {};
    EXPECT_TRUE(::lstat(QFile::encodeName(Path("fifo")).constData(), &st) == 0 &&
                S_ISFIFO(st.st_mode));
}

TEST_F(RecordFileTest, ReadOnlyArchiveIsNotRecreated) {
    const QString path = Path("Database.pro");
    WriteFile(path, Records(0, 2));
    ASSERT_TRUE(
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // A user who can still write, such as root, would make this test meaningless, so it is
    // skipped.
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        GTEST_SKIP() << "file permissions do not bind this user";

    RecordFile f(R);
    EXPECT_THROW(f.Open(path), InOutError);
    // The refused open must not have truncated or recreated the file.
    EXPECT_EQ(ReadFile(path), Records(0, 2));
}

// A running program cannot be opened for writing, even by root: an existing file that
// refuses to open must be left as it is.
TEST_F(RecordFileTest, BusyFileIsNotRecreated) {
    const QByteArray exe = QFile::encodeName(QCoreApplication::applicationFilePath());
    // Probes write access first; O_CLOEXEC keeps the descriptor out of any child process.
    const int probe = ::open(exe.constData(), O_RDWR | O_CLOEXEC);
    if (probe >= 0) {
        ::close(probe);
        GTEST_SKIP() << "this system lets a running program be opened for writing";
    }
    const qint64 size = QFileInfo(QString::fromLocal8Bit(exe)).size();
    RecordFile f(R);
    EXPECT_THROW(f.Open(QString::fromLocal8Bit(exe)), InOutError);
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(exe)).size(), size);
}

TEST_F(RecordFileTest, FailedWriteRaises) {
    const QString path = Path("Database.pro");
    WriteFile(path, Records(0, 1));
    RecordFile f(R);
    f.Open(path);
    f.Seek(1);
    // If Set fails, the ASSERT stops the test before the write.
    qvtest::DiskLimit full(R);
    ASSERT_TRUE(full.Set());
    EXPECT_THROW(f.Write(Rec(1).constData()), InOutError);
}

TEST_F(RecordFileTest, SeekStaysWithinTheRecords) {
    const QString path = Path("Database.pro");
    WriteFile(path, Records(0, 2) + "tail");
    RecordFile f(R);
    f.Open(path);
    // Valid positions run from 0 to RecordCount inclusive, the last one being where the next
    // record is appended; with two records, -1 and 3 are outside.
    EXPECT_THROW(f.Seek(-1), InOutError);
    EXPECT_THROW(f.Seek(3), InOutError);
    f.Seek(2);
    EXPECT_EQ(f.Position(), 2);
    f.Close();
    // The 4-byte tail is neither counted nor removed on closing.
    EXPECT_EQ(QFileInfo(path).size(), 2 * R + 4);
}

TEST_F(RecordFileTest, EveryOperationOnAClosedFileRaises) {
    RecordFile f(R);
    char buf[R] = {};
    EXPECT_THROW(f.RecordCount(), InOutError);
    EXPECT_THROW(f.Seek(0), InOutError);
    EXPECT_THROW(f.Read(buf), InOutError);
    EXPECT_THROW(f.Write(buf), InOutError);
    EXPECT_THROW(f.Position(), InOutError);
    EXPECT_THROW(f.Eof(), InOutError);
    // Close on a file that was never opened raises too.
    EXPECT_THROW(f.Close(), InOutError);
}

#include "platform/regularfile.h"
#include "platform/savefile.h"

#include "tests/support/disklimit.h"
#include "tests/support/filesystemfault.h"
#include "tests/support/pipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qv;
using namespace qvtest;

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    void Put(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray Bytes(const QString& name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    QStringList Entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    // Saves bytes over the file at name; the reason it failed, or an empty text.
    static QString Save(const QString& path, const QByteArray& bytes) {
        SaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return "open: " + file.Reason();
        file.write(bytes);
        return file.commit() ? QString() : file.Reason();
    }
    static ino_t Inode(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(SaveFileTest, ReplacesTheFileWithItsPermissionsAndLeavesNothingBeside) {
    Put("Archivio.ini", "vecchio");
    ASSERT_TRUE(QFile::setPermissions(Path("Archivio.ini"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    EXPECT_EQ(Save(Path("Archivio.ini"), "nuovo"), QString());
    EXPECT_EQ(Bytes("Archivio.ini"), "nuovo");
    EXPECT_EQ(QFile::permissions(Path("Archivio.ini")), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadUser | QFile::WriteUser |
                                                            QFile::ReadGroup);
    EXPECT_EQ(Entries(), QStringList{"Archivio.ini"});

    // A new file is made as any new file is.
    EXPECT_EQ(Save(Path("Nuovo.ini"), "x"), QString());
    EXPECT_EQ(Bytes("Nuovo.ini"), "x");
}

TEST_F(SaveFileTest, AFolderThatTakesNoNewFileHasTheFileRewrittenInPlace) {
    Put("Archivio.ini", QByteArray(5000, 'v'));
    const ino_t inode = Inode(Path("Archivio.ini"));
    // No permission, or no room for one more file (a file system out of inodes, a quota).
    for (const int error : {EACCES, EPERM, ENOSPC, EDQUOT}) {
        FileSystemFault noNewFile(dir.path(), Call::Create, error, 0, INT_MAX);
        for (const QByteArray& bytes : {QByteArray("corto"), QByteArray(9000, 'n'), QByteArray()}) {
            EXPECT_EQ(Save(Path("Archivio.ini"), bytes), QString()) << error;
            EXPECT_EQ(Bytes("Archivio.ini"), bytes) << error;
            EXPECT_EQ(Inode(Path("Archivio.ini")), inode) << error;
            EXPECT_EQ(Entries(), QStringList{"Archivio.ini"}) << error;
        }
        // No file can come into being there.
        EXPECT_EQ(Save(Path("Logo.bmp"), "x"), "open: " + qt_error_string(error)) << error;
        EXPECT_EQ(Entries(), QStringList{"Archivio.ini"}) << error;
    }
}

// A symlink keeps leading to the file saved. A hard-linked file is replaced whole, like any
// other, and parts from its other names, which keep the old content; only where it is
// rewritten in place does it stay one file with them.
TEST_F(SaveFileTest, SymlinksLeadToTheSavedFileAndHardLinksPartWhole) {
    const struct {
        const char* name;
        bool noNewFile;
        bool symbolic;
    } cases[] = {
        {"a hard link", false, false},
        {"a hard link, in a folder that takes no new file", true, false},
        {"a symlink", false, true},
        {"a symlink, in a folder that takes no new file", true, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir shared;
        const QString target = shared.filePath("Archivio.ini");
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("vecchio");
        }
        QFile::remove(Path("Archivio.ini"));
        if (c.symbolic)
            ASSERT_TRUE(QFile::link(target, Path("Archivio.ini")));
        else
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(Path("Archivio.ini")).constData()),
                      0);
        {
            std::optional<NoNewFile> noNewFile;
            if (c.noNewFile)
                noNewFile.emplace(dir.path());
            EXPECT_EQ(Save(Path("Archivio.ini"), "nuovo"), QString()) << c.name;
        }

        EXPECT_EQ(Bytes("Archivio.ini"), "nuovo") << c.name;
        EXPECT_EQ(QFileInfo(Path("Archivio.ini")).isSymLink(), c.symbolic) << c.name;
        const bool oneFile = c.symbolic || c.noNewFile;
        if (c.symbolic)
            EXPECT_EQ(QFileInfo(Path("Archivio.ini")).symLinkTarget(), target) << c.name;
        else
            EXPECT_EQ(Inode(Path("Archivio.ini")) == Inode(target), oneFile) << c.name;
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        EXPECT_EQ(t.readAll(), oneFile ? "nuovo" : "vecchio") << c.name;
        EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Archivio.ini"})
            << c.name;
    }
}

TEST_F(SaveFileTest, AnInPlaceRewriteThatFailsPutsTheOldContentBack) {
    const QByteArray old = "[Database]\nNome Archivio=Biblioteca\n\n";
    Put("Archivio.ini", old);
    NoNewFile noNewFile(dir.path());
    {
        qvtest::DiskLimit full(4096);
        ASSERT_TRUE(full.Set());
        EXPECT_EQ(Save(Path("Archivio.ini"), QByteArray(100000, 'x')), "File too large");
    }
    EXPECT_EQ(Bytes("Archivio.ini"), old);

    // A save given up before it is committed, as when its writer fails on its own.
    {
        SaveFile file(Path("Archivio.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mezzo");
    }
    EXPECT_EQ(Bytes("Archivio.ini"), old);
    EXPECT_EQ(Entries(), QStringList{"Archivio.ini"});
}

TEST_F(SaveFileTest, WhatIsNoRegularFileIsNeitherOpenedNorReplaced) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Cartella"));
    // A link to a device of the test's own: a save that went wrong would replace that one,
    // not the system's.
    QTemporaryDir devices;
    const QString device = devices.filePath("null");
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device can be made here";
    ASSERT_TRUE(QFile::link(device, Path("Dispositivo")));
    qvtest::PipeInPlace pipe(Path("Tubo"));
    ASSERT_TRUE(pipe.Made());
    const struct {
        const char* name;
        const char* saving;
        const char* reading;
    } cases[] = {
        {"Cartella", "Filename refers to a directory", "File to open is a directory"},
        {"Dispositivo", "Not a regular file", "Not a regular file"},
        {"Tubo", "Not a regular file", "Not a regular file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Save(Path(c.name), "x"), "open: " + QString(c.saving)) << c.name;
        QByteArray bytes;
        QString reason;
        EXPECT_EQ(ReadRegularFile(Path(c.name), bytes, reason), ReadOutcome::OpenFailed) << c.name;
        EXPECT_EQ(reason, c.reading) << c.name;
    }
    EXPECT_FALSE(pipe.Waited());
    EXPECT_TRUE(pipe.StillAPipe());
    EXPECT_TRUE(QFileInfo(Path("Cartella")).isDir());
    EXPECT_EQ(Entries(), (QStringList{"Cartella", "Dispositivo", "Tubo"}));
    EXPECT_TRUE(QFileInfo(device).exists() && !QFileInfo(device).isFile());
}

TEST_F(SaveFileTest, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    Put("Archivio.ini", "testo");
    Put("file", "non una cartella");
    QByteArray bytes;
    QString reason;
    EXPECT_EQ(ReadRegularFile(Path("Archivio.ini"), bytes, reason), ReadOutcome::Read);
    EXPECT_EQ(bytes, "testo");
    EXPECT_EQ(ReadRegularFile(Path("manca.ini"), bytes, reason), ReadOutcome::Missing);
    EXPECT_EQ(ReadRegularFile(Path("file/Archivio.ini"), bytes, reason), ReadOutcome::Missing);
    ASSERT_TRUE(QFile::link(Path("nessuno"), Path("link")));
    EXPECT_EQ(ReadRegularFile(Path("link"), bytes, reason), ReadOutcome::Missing);
}

// Two saves of one file at once, as from two running copies of the program: each puts its
// own content in place whole and says so, whatever the other does meanwhile.
TEST_F(SaveFileTest, TwoSavesOfOneFileAtOnceEachPutTheirOwnContentWhole) {
    const QByteArray a(200000, 'a'), b(1000, 'b');
    for (const bool aFirst : {true, false}) {
        Put("Database.xls", "vecchio");
        SaveFile first(Path("Database.xls")), second(Path("Database.xls"));
        ASSERT_TRUE(first.open(QIODevice::WriteOnly));
        ASSERT_EQ(first.write(a.first(a.size() / 2)), a.size() / 2);
        ASSERT_TRUE(second.open(QIODevice::WriteOnly));
        ASSERT_EQ(second.write(b), b.size());
        ASSERT_EQ(first.write(a.sliced(a.size() / 2)), a.size() - a.size() / 2);
        // Until one of them is done, the old file is all there is.
        EXPECT_EQ(Bytes("Database.xls"), "vecchio");
        EXPECT_EQ(Entries(), QStringList{"Database.xls"});

        SaveFile& early = aFirst ? first : second;
        SaveFile& late = aFirst ? second : first;
        EXPECT_TRUE(early.commit()) << early.Reason().toStdString();
        EXPECT_EQ(Bytes("Database.xls"), aFirst ? a : b);
        EXPECT_TRUE(late.commit()) << late.Reason().toStdString();
        EXPECT_EQ(Bytes("Database.xls"), aFirst ? b : a);
        EXPECT_EQ(Entries(), QStringList{"Database.xls"});
    }
}

// Whatever lies beside the file (a folder where an older version put its temporary, the
// person's own copies) neither blocks a save nor is touched by one.
TEST_F(SaveFileTest, WhatLiesBesideTheFileIsLeftAlone) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Archivio.ini.quorvane-tmp"));
    const QStringList theirs = {"Archivio.ini.bak", "Archivio.ini.rLgSNC", "Archivio.ini.tmp"};
    for (const QString& name : theirs)
        Put(name, "mio");
    Put("Archivio.ini", "vecchio");
    EXPECT_EQ(Save(Path("Archivio.ini"), "nuovo"), QString());
    EXPECT_EQ(Bytes("Archivio.ini"), "nuovo");
    QStringList all = QStringList{"Archivio.ini", "Archivio.ini.quorvane-tmp"} + theirs;
    all.sort();
    EXPECT_EQ(Entries(), all);
    for (const QString& name : theirs)
        EXPECT_EQ(Bytes(name), "mio") << name.toStdString();
}

// Every step of a save that the system can fail is reported, in its words, and the old
// content stays. The close of the usual way comes after the new content is on disk and in its
// place: it changes nothing, and the save stands.
TEST_F(SaveFileTest, EveryStepThatFailsIsReportedAndTheOldContentStays) {
    const QByteArray old(5000, 'v');
    const struct {
        const char* name;
        bool inPlace;
        Call call;
        int error;
        int skip;
        bool saved;
        int times = 1; // QSaveFile tries other names for a while
    } cases[] = {
        {"a write", false, Call::Write, ENOSPC, 0, false},
        {"the flush to disk", false, Call::Sync, EIO, 0, false},
        {"giving the new file its name", false, Call::Link, ENOSPC, 1, false, INT_MAX},
        {"the rename over the old file", false, Call::Rename, EIO, 0, false},
        {"the close, once on disk", false, Call::Close, EIO, 0, true},
        {"in place: a write", true, Call::Write, ENOSPC, 0, false},
        {"in place: a later write", true, Call::Write, ENOSPC, 1, false},
        {"in place: cutting the rest", true, Call::Truncate, EIO, 0, false},
        {"in place: the flush to disk", true, Call::Sync, EIO, 0, false},
        {"in place: the close", true, Call::Close, EIO, 0, false},
    };
    for (const auto& c : cases) {
        Put("Archivio.ini", old);
        const QByteArray bytes(c.skip ? 3000 : 7000, 'n');
        QString reason;
        int hits = 0;
        {
            std::optional<NoNewFile> noNewFile;
            if (c.inPlace)
                noNewFile.emplace(dir.path());
            FileSystemFault fault(dir.path(), c.call, c.error, c.skip, c.times);
            SaveFile file(Path("Archivio.ini"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.name;
            // Written in two pieces, so that a later write can fail.
            const bool written = file.write(bytes.first(1000)) == 1000 &&
                                 file.write(bytes.sliced(1000)) == bytes.size() - 1000;
            reason = written && file.commit() ? QString() : file.Reason();
            hits = fault.Hits();
        }
        EXPECT_GE(hits, 1) << c.name;
        EXPECT_EQ(reason, c.saved ? QString() : qt_error_string(c.error)) << c.name;
        EXPECT_EQ(Bytes("Archivio.ini"), c.saved ? bytes : old) << c.name;
        EXPECT_EQ(Entries(), QStringList{"Archivio.ini"}) << c.name;
    }
}

// A save killed at any moment, that is just before any of the calls it makes on the folder,
// leaves the old file or the new one, whole, and nothing beside it but while the new file is
// being put in place: Linux has no call that links a file over another, so QSaveFile gives it
// a name of its own first and renames that over the old one; killed between the two, the new
// file stays, whole, under that name too.
TEST_F(SaveFileTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewWhole) {
    const QString child = QCoreApplication::applicationDirPath() + "/qv_savechild";
    const qsizetype size = 300000;
    const QByteArray old(size, 'v'), fresh(size, 'n');
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath("Copia.ini");
    auto run = [&](const QStringList& extra) {
        QProcess p;
        p.start(child, QStringList{Path("Archivio.ini"), QString::number(size), "n"} + extra);
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    };
    const struct {
        const char* name;
        bool exists;
        bool linked;
    } cases[] = {
        {"a new file", false, false},
        {"a file", true, false},
        {"a file with a second name elsewhere", true, true},
    };
    for (const auto& c : cases) {
        QFile::remove(Path("Archivio.ini"));
        QFile::remove(other);
        if (c.exists)
            Put("Archivio.ini", old);
        if (c.linked) {
            ASSERT_EQ(::link(QFile::encodeName(Path("Archivio.ini")).constData(),
                             QFile::encodeName(other).constData()),
                      0);
        }
        QStringList calls = run({"trace"});
        ASSERT_EQ(calls.takeLast(), "saved") << c.name;
        ASSERT_FALSE(calls.isEmpty());
        std::map<QString, int> seen;
        // From the link under a name of its own to the rename, the new file has two names.
        bool twoNames = false;
        for (const QString& call : calls) {
            // Back to where the save starts.
            for (const QString& name : Entries())
                QFile::remove(Path(name));
            QFile::remove(other);
            if (c.exists)
                Put("Archivio.ini", old);
            if (c.linked)
                ::link(QFile::encodeName(Path("Archivio.ini")).constData(),
                       QFile::encodeName(other).constData());
            const QString moment = call + " " + QString::number(seen[call]++);
            const std::string where =
                std::string(c.name) + ", killed before " + moment.toStdString();
            EXPECT_TRUE(run(moment.split(' ')).isEmpty()) << where;
            const QByteArray now = Bytes("Archivio.ini");
            EXPECT_TRUE(now == fresh || now == (c.exists ? old : QByteArray("<no file>"))) << where;
            QStringList beside = Entries();
            beside.removeAll("Archivio.ini");
            if (twoNames) {
                for (const QString& name : std::as_const(beside))
                    EXPECT_EQ(Bytes(name), fresh) << where;
            } else {
                EXPECT_EQ(beside.join(", "), QString()) << where;
            }
            if (c.linked) {
                QFile f(other);
                EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == old) << where;
            }
            if (call == "link" && c.exists && seen[call] == 2)
                twoNames = true;
            if (call == "rename")
                twoNames = false;
        }
        // Untouched, the save ends with the new file alone.
        for (const QString& name : Entries())
            QFile::remove(Path(name));
    }
}

// Run as someone whom permissions stop, as people run the program: a folder that takes no
// new file has its files rewritten in place, and a write-protected file is left as it is.
TEST_F(SaveFileTest, PermissionsDecideForAnyoneButRoot) {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user nobody";
    const struct {
        const char* name;
        mode_t folder;
        mode_t file; // 0: no file
        const char* outcome;
        bool inPlace;
    } cases[] = {
        {"a file in a folder that takes no new file", 0555, 0666, "saved", true},
        {"a write-protected file", 0777, 0444, "Permission denied", false},
        {"a new file in a folder that takes none", 0555, 0, "Permission denied", false},
    };
    for (const auto& c : cases) {
        QTemporaryDir place;
        const QString path = place.filePath("Archivio.ini");
        if (c.file) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("vecchio");
            f.close();
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.file), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(place.path()).constData(), c.folder), 0);
        const ino_t inode = Inode(path);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(report[0]);
            if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                ::_exit(3);
            SaveFile file(path);
            const QByteArray outcome =
                file.open(QIODevice::WriteOnly) && file.write("nuovo") == 5 && file.commit()
                    ? QByteArray("saved")
                    : file.Reason().toUtf8();
            const ssize_t n = ::write(report[1], outcome.constData(), outcome.size());
            ::_exit(n == outcome.size() ? 0 : 4);
        }
        ::close(report[1]);
        char buffer[256];
        const ssize_t n = ::read(report[0], buffer, sizeof buffer);
        ::close(report[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::chmod(QFile::encodeName(place.path()).constData(), 0700);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
        EXPECT_EQ(QByteArray(buffer, n > 0 ? n : 0), c.outcome) << c.name;
        QFile f(path);
        const QByteArray now = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
        EXPECT_EQ(now, QByteArray(c.file ? (QByteArray(c.outcome) == "saved" ? "nuovo" : "vecchio")
                                         : "<no file>"))
            << c.name;
        if (c.inPlace) {
            EXPECT_EQ(Inode(path), inode) << c.name;
        }
        EXPECT_EQ(
            QDir(place.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            c.file ? QStringList{"Archivio.ini"} : QStringList())
            << c.name;
    }
}

#include "platform/savefile.h"

#include "tests/support/disklimit.h"
#include "tests/support/pipe.h"
#include "tests/support/savehook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    void TearDown() override { SetSaveHook({}); }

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
    // A folder that takes no new file.
    static void NoNewFile() { SetSaveHook(qvtest::NoNewFile()); }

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
    NoNewFile();
    for (const QByteArray& bytes : {QByteArray("corto"), QByteArray(9000, 'n'), QByteArray()}) {
        EXPECT_EQ(Save(Path("Archivio.ini"), bytes), QString());
        EXPECT_EQ(Bytes("Archivio.ini"), bytes);
        EXPECT_EQ(Inode(Path("Archivio.ini")), inode);
        EXPECT_EQ(Entries(), QStringList{"Archivio.ini"});
    }
    // No file can come into being there.
    EXPECT_EQ(Save(Path("Logo.bmp"), "x"), "open: Permission denied");
    EXPECT_EQ(Entries(), QStringList{"Archivio.ini"});
}

TEST_F(SaveFileTest, LinksKeepPointingAtTheFileTheyShared) {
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
        if (c.noNewFile)
            NoNewFile();
        EXPECT_EQ(Save(Path("Archivio.ini"), "nuovo"), QString()) << c.name;
        SetSaveHook({});

        EXPECT_EQ(Bytes("Archivio.ini"), "nuovo") << c.name;
        EXPECT_EQ(QFileInfo(Path("Archivio.ini")).isSymLink(), c.symbolic) << c.name;
        if (c.symbolic)
            EXPECT_EQ(QFileInfo(Path("Archivio.ini")).symLinkTarget(), target) << c.name;
        else
            EXPECT_EQ(Inode(Path("Archivio.ini")), Inode(target)) << c.name;
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        EXPECT_EQ(t.readAll(), "nuovo") << c.name;
        EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Archivio.ini"})
            << c.name;
    }
}

TEST_F(SaveFileTest, AnInPlaceRewriteThatFailsPutsTheOldContentBack) {
    const QByteArray old = "[Database]\nNome Archivio=Biblioteca\n\n";
    Put("Archivio.ini", old);
    NoNewFile();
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

TEST_F(SaveFileTest, AnInterruptedSaveIsReplacedByTheNextAndNothingElseGoes) {
    const QString leftover = QStringLiteral("unins000.dll") + SaveFile::kSaveSuffix;
    // The person's own files, whatever their names look like.
    const QStringList theirs = {"unins000.dll.bak", "unins000.dll.rLgSNC", "unins000.dll.tmp"};
    for (const QString& name : theirs)
        Put(name, "mio");
    Put("unins000.dll", "vecchio");

    SetSaveHook(
        [](SaveStep step, const QString&) { return step == SaveStep::Rename ? kSaveCrash : 0; });
    EXPECT_EQ(Save(Path("unins000.dll"), "nuovo 1"), "Interrupted");
    SetSaveHook({});
    EXPECT_EQ(Bytes("unins000.dll"), "vecchio");
    EXPECT_EQ(Bytes(leftover), "nuovo 1"); // what a killed program leaves

    EXPECT_EQ(Save(Path("unins000.dll"), "nuovo 2"), QString());
    EXPECT_EQ(Bytes("unins000.dll"), "nuovo 2");
    EXPECT_EQ(Entries(), (QStringList{"unins000.dll"} + theirs));
    for (const QString& name : theirs)
        EXPECT_EQ(Bytes(name), "mio") << name.toStdString();
}

TEST_F(SaveFileTest, WhatIsNoRegularFileIsNeitherOpenedNorReplaced) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Cartella"));
    ASSERT_TRUE(QFile::link("/dev/null", Path("Dispositivo")));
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

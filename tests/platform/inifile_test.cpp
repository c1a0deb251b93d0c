/*
 * Tests TIniFile by writing raw bytes into a temporary folder, opening them through the class, and
 * comparing what ReadString returns and what UpdateFile leaves on disk byte for byte. A rewrite
 * keeps section headers, key lines and other lines inside sections. It normalises spacing and line
 * ends to a single LF and puts a blank line after each section. It starts the file with the UTF-8
 * mark unless the file was UTF-16, which keeps its own mark. Failures to open or write surface as
 * SettingsError, and a failed write must leave the earlier file as it was.
 */
#include "platform/errors.h"
#include "platform/inifile.h"
#include "tests/support/pipe.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace qv;

namespace {

// The UTF-8 byte order mark: every UTF-8 file the class writes is expected to start with it, even
// one with no sections.
const QByteArray kBom8("\xEF\xBB\xBF");

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Each test gets its own temporary folder, so the file is missing until Put creates it or the
    // class writes it.
    QString path = dir.filePath("Archivio.ini");

    void Put(const QByteArray& bytes) {
        QFile f(path);
        // A failing ASSERT here only returns from Put; the test carries on and then fails on its
        // later comparisons.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray Bytes() const {
        QFile f(path);
        // A missing file gives a marker text instead of an empty array, so a file that was never
        // written cannot pass for an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    // What a window that only reads leaves behind: read, then released.
    QByteArray Rewritten(const QByteArray& bytes) {
        Put(bytes);
        // The temporary TIniFile is destroyed at the end of this statement, after UpdateFile has
        // written the file.
        TIniFile(path).UpdateFile();
        return Bytes();
    }
};

QByteArray Utf16(QStringConverter::Encoding e, const QString& text) {
    // The encoder writes only the text, so the mark is prepended in the byte order of e; the same
    // helper builds both the input and the expected output.
    const QByteArray bom =
        e == QStringConverter::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    return bom + QByteArray(QStringEncoder(e).encode(text));
}

} // namespace

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsWrittenAsABareByteOrderMark) {
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Database", "Nome Archivio", ""), "");
    EXPECT_EQ(ini.ReadString("Database", "Nome Archivio", "def"), "def");
    // Even with no sections at all, the write creates the file, holding just the mark.
    ini.UpdateFile();
    EXPECT_EQ(Bytes(), kBom8);
}

TEST_F(IniFileTest, RewriteDropsWhatItDoesNotUnderstandAndNormalisesTheRest) {
    const QByteArray in = "orphan=1\r\n"
                          "; before any section\r\n"
                          "[ Database ]\r\n"
                          "\r\n"
                          "; a comment\r\n"
                          "   Nome Archivio  =\t I miei libri \r\n"
                          "\tloose line without equals  \r\n"
                          "[half open\r\n"
                          "Titolo=a=b = c\r\n"
                          "Vuoto=\r\n"
                          "=senza chiave\r\n"
                          "[Nome Campi]\r"    // lone CR
                          "Campo 01=Autore\n" // LF
                          "Campo 02=Editore"; // no line end at all
    // Lines before the first header go, as do blank and comment lines. "[ Database ]" loses its
    // inner spaces. Key and value are trimmed and split at the first '=' only, so "a=b = c" stays
    // whole as the value. A line without '=' and the unclosed "[half open" stay as plain lines of
    // the section. A lone CR, an LF and a missing final line end each end a line.
    EXPECT_EQ(Rewritten(in), kBom8 + "[Database]\n"
                                     "Nome Archivio=I miei libri\n"
                                     "loose line without equals\n"
                                     "[half open\n"
                                     "Titolo=a=b = c\n"
                                     "Vuoto=\n"
                                     "=senza chiave\n"
                                     "\n"
                                     "[Nome Campi]\n"
                                     "Campo 01=Autore\n"
                                     "Campo 02=Editore\n"
                                     "\n");

    TIniFile ini(path);
    // Section and key names match without regard to case.
    EXPECT_EQ(ini.ReadString("database", "NOME ARCHIVIO", "x"), "I miei libri");
    EXPECT_EQ(ini.ReadString("Database", "Titolo", ""), "a=b = c");
    EXPECT_EQ(ini.ReadString("Database", "Vuoto", "x"), "");
    EXPECT_EQ(ini.ReadString("Database", "orphan", "x"), "x");
    // A line without '=' survives rewrites but can never be read as a key.
    EXPECT_EQ(ini.ReadString("Database", "loose line without equals", "x"), "x");
    EXPECT_EQ(ini.ReadString("Nome Campi", "Campo 02", ""), "Editore");
}

TEST_F(IniFileTest, EncodingIsKeptWithItsMark) {
    // U+1D11E lies outside the 16-bit range, so UTF-16 stores it as a surrogate pair and UTF-8 as
    // four bytes; the spaces around '=' and the CR LF must be normalised in every encoding.
    const QString text = QStringLiteral("[Database]\r\nNome Archivio = Città € \U0001D11E\r\n");
    const QString normal = QStringLiteral("[Database]\nNome Archivio=Città € \U0001D11E\n\n");
    struct Case {
        const char* name;
        QByteArray in, out;
    } cases[] = {
        {"utf-8 with mark", kBom8 + text.toUtf8(), kBom8 + normal.toUtf8()},
        {"utf-8 without mark gains one", text.toUtf8(), kBom8 + normal.toUtf8()},
        {"utf-16le", Utf16(QStringConverter::Utf16LE, text),
         Utf16(QStringConverter::Utf16LE, normal)},
        {"utf-16be", Utf16(QStringConverter::Utf16BE, text),
         Utf16(QStringConverter::Utf16BE, normal)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.in);
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("Database", "Nome Archivio", ""),
                  QStringLiteral("Città € \U0001D11E"));
        ini.UpdateFile();
        // Comparing hex with spaces makes a mismatch readable byte by byte in the failure message.
        EXPECT_EQ(Bytes().toHex(' '), c.out.toHex(' '));
    }
}

TEST_F(IniFileTest, InvalidUtf8AfterAUtf8MarkBecomesReplacementCharacters) {
    // "\xC3" starts a two-byte UTF-8 sequence that '(' cannot continue, and "\xFF" never occurs in
    // UTF-8. Each becomes one U+FFFD, which is written back as its three UTF-8 bytes.
    Put(kBom8 + "[S]\nk=a\xC3(b\xFF\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "k", ""), QStringLiteral("a\uFFFD(b\uFFFD"));
    ini.UpdateFile();
    EXPECT_EQ(Bytes(), kBom8 + "[S]\nk=a\xEF\xBF\xBD(b\xEF\xBF\xBD\n\n");
}

TEST_F(IniFileTest, RewritingAKeyKeepsTheSectionNameAndThePlaceOfTheLine) {
    Put("[nome campi]\r\n"
        "campo 01 =  Vecchio titolo \r\n"
        "Campo 02=Due\r\n"
        "Campo 01=Ombra\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Nome Campi", "Campo 01", ""), "Vecchio titolo");
    // The first "campo 01" line is replaced where it stands. The header keeps its lowercase
    // spelling, the key takes the spelling of this call, and the value may hold '=' because only
    // the first one splits. The later duplicate "Campo 01=Ombra" is left as it is.
    ini.WriteString("Nome campi", "Campo 01", "Nuovo = titolo");
    // A key the section does not yet have is appended after the section's last line.
    ini.WriteString("Nome campi", "Campo 03", "Tre");
    EXPECT_EQ(ini.ReadString("NOME CAMPI", "campo 01", ""), "Nuovo = titolo");
    ini.UpdateFile();
    EXPECT_EQ(Bytes(), kBom8 + "[nome campi]\n"
                               "Campo 01=Nuovo = titolo\n"
                               "Campo 02=Due\n"
                               "Campo 01=Ombra\n"
                               "Campo 03=Tre\n"
                               "\n");
}

TEST_F(IniFileTest, OnlyTheFirstOfTwoSectionsOfOneNameIsReadAndWritten) {
    Put("[Database]\nNome Archivio=Primo\n[Altro]\nx=1\n[DATABASE]\nNome "
        "Archivio=Secondo\nSolo=qui\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Database", "Nome Archivio", ""), "Primo");
    // The later [DATABASE] section is never searched, so its Solo is not found and the default
    // comes back.
    EXPECT_EQ(ini.ReadString("Database", "Solo", "none"), "none");
    ini.WriteString("Database", "Nome Archivio", "Nuovo");
    ini.WriteString("Database", "Solo", "anche qui");
    // Both writes land in the first section; the second section is written back unchanged.
    ini.UpdateFile();
    EXPECT_EQ(Bytes(), kBom8 + "[Database]\nNome Archivio=Nuovo\nSolo=anche qui\n\n"
                               "[Altro]\nx=1\n\n"
                               "[DATABASE]\nNome Archivio=Secondo\nSolo=qui\n\n");
}

TEST_F(IniFileTest, SettingsAppliedToANewFileGiveTheDocumentedLayout) {
    // Each lambda opens the file afresh, so the second one finds whatever the first one wrote.
    const auto applyName = [&] {
        TIniFile ini(path);
        ini.WriteString("Database", "Nome Archivio", "Biblioteca");
        ini.WriteString("Database", "Sottotitolo Archivio", "");
        ini.UpdateFile();
    };
    const auto applyTitles = [&] {
        TIniFile ini(path);
        for (int i = 1; i <= 20; ++i)
            ini.WriteString("Nome campi", QString("Campo %1").arg(i, 2, 10, QChar('0')),
                            i == 1 ? QString("Titolo") : QString());
        ini.UpdateFile();
    };
    QByteArray titles = "[Nome campi]\nCampo 01=Titolo\n";
    for (int i = 2; i <= 20; ++i)
        titles += QString("Campo %1=\n").arg(i, 2, 10, QChar('0')).toUtf8();
    titles += "\n";
    const QByteArray database = "[Database]\nNome Archivio=Biblioteca\nSottotitolo Archivio=\n\n";

    applyName();
    applyTitles();
    // Sections added to a file appear in the order they were first written, so name then titles
    // puts Database first.
    EXPECT_EQ(Bytes(), kBom8 + database + titles);
    EXPECT_EQ(TIniFile(path).ReadString("Nome Campi", "Campo 01", ""), "Titolo");

    QFile::remove(path);
    applyTitles();
    applyName();
    // After the file is deleted, calling in the reverse order puts the titles section first.
    EXPECT_EQ(Bytes(), kBom8 + titles + database);
}

TEST_F(IniFileTest, AFolderInPlaceOfTheFileCannotBeRead) {
    ASSERT_TRUE(QDir().mkdir(path));
    try {
        TIniFile ini(path);
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        // The message is the quoted path, then ". " and a reason whose wording the test leaves
        // open.
        EXPECT_TRUE(e.message().startsWith("Cannot open file \"" + path + "\". ")) << e.what();
    }
}

TEST_F(IniFileTest, AFailedWriteRaisesAndLeavesWhatWasThere) {
    // The folder is gone.
    {
        TIniFile ini(dir.filePath("missing/Archivio.ini"));
        // The write fails without creating the missing folder.
        EXPECT_THROW(ini.UpdateFile(), SettingsError);
        EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
    }
    // A folder took the file's place after it was read.
    {
        TIniFile ini(path);
        // The folder appears after the constructor has read the still-missing file, so only
        // UpdateFile meets it.
        ASSERT_TRUE(QDir().mkdir(path));
        EXPECT_THROW(ini.UpdateFile(), SettingsError);
        EXPECT_TRUE(QFileInfo(path).isDir());
        ASSERT_TRUE(QDir().rmdir(path));
    }
}

TEST_F(IniFileTest, ADiskThatFillsUpMidWriteLeavesTheOldFileByteForByte) {
    const QByteArray old = "[Accesso]\r\nValore=0B56\r\n";
    Put(old);
    TIniFile ini(path);
    // A value of 100000 characters makes the new content far larger than the 4096-byte limit set
    // below.
    ini.WriteString("Database", "Nome Archivio", QString(100000, QChar('x')));

    // A file size limit makes the write fail the way a full disk does, also for root.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, going over RLIMIT_FSIZE makes the write return an error instead of
    // ending the process with the signal.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // A flag is used in place of EXPECT_THROW so that the limit and the handler are restored
    // before anything is checked.
    bool raised = false;
    try {
        ini.UpdateFile();
    } catch (const SettingsError&) {
        raised = true;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(raised);
    // The old bytes, CR LF included, are untouched, and no temporary or partial file is left in
    // the folder, hidden files counted.
    EXPECT_EQ(Bytes(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Archivio.ini"});
}

TEST_F(IniFileTest, AWrittenValueIsAlwaysOneLine) {
    // Each kind of line break in a written value becomes one space, with CR LF counting as one
    // break, so a value can never open a new line or an injected section. The trailing space that
    // "fine\r" leaves is kept on writing.
    const struct {
        QString value, stored;
    } cases[] = {
        {"Riga uno\nRiga due", "Riga uno Riga due"},
        {"Riga uno\r\n[Nome Campi]\r\nCampo 01=Intruso", "Riga uno [Nome Campi] Campo 01=Intruso"},
        {"fine\r", "fine "},
        {QStringLiteral("a\u2028b\u2029c\u0085d\ve\ff"), "a b c d e f"},
    };
    for (const auto& c : cases) {
        QFile::remove(path);
        {
            TIniFile ini(path);
            ini.WriteString("Database", "Nome Archivio", c.value);
            ini.WriteString("Database", "Sottotitolo Archivio", "Sotto");
            ini.UpdateFile();
        }
        EXPECT_EQ(Bytes(), kBom8 + "[Database]\nNome Archivio=" + c.stored.toUtf8() +
                               "\nSottotitolo Archivio=Sotto\n\n")
            << c.value.toStdString();
        // The text that followed the break is not taken as a section when the file is read again.
        EXPECT_EQ(TIniFile(path).ReadString("Nome Campi", "Campo 01", ""), "")
            << c.value.toStdString();
    }
}

TEST_F(IniFileTest, AFileWithoutMarkThatIsNoUtf8IsReadInTheCodePageAndWrittenAsUtf8) {
    // With no mark and bytes that are not valid UTF-8, the file is decoded in a code page in which
    // 0xE0 gives "à" and 0x80 gives "€". The rewrite always produces UTF-8 with a mark, and
    // comments are dropped as in any rewrite.
    const struct {
        const char* name;
        QByteArray file;
        QString value;        // of S / k
        QString written;      // written to S / w, then the file rewritten
        QByteArray rewritten; // the file afterwards
    } cases[] = {
        {"an accent of the code page", "[S]\nk=Citt\xE0\n", QStringLiteral("Città"),
         QStringLiteral("perché"), kBom8 + QStringLiteral("[S]\nk=Città\nw=perché\n\n").toUtf8()},
        {"a byte whose character lies outside Latin-1, with CR LF", "[S]\r\nk=\x80 5\r\n",
         QStringLiteral("€ 5"), QStringLiteral("☃"),
         kBom8 + QStringLiteral("[S]\nk=€ 5\nw=☃\n\n").toUtf8()},
        {"an 8-bit comment goes, as every comment does", "; Citt\xE0\n[S]\nk=v\n",
         QStringLiteral("v"), QStringLiteral("w"), kBom8 + QByteArray("[S]\nk=v\nw=w\n\n")},
        {"valid UTF-8 without a mark reads as UTF-8", "[S]\nk=Citt\xC3\xA0\n",
         QStringLiteral("Città"), QStringLiteral("è"),
         kBom8 + QStringLiteral("[S]\nk=Città\nw=è\n\n").toUtf8()},
    };
    for (const auto& c : cases) {
        Put(c.file);
        {
            TIniFile ini(path);
            EXPECT_EQ(ini.ReadString("S", "k", ""), c.value) << c.name;
            ini.WriteString("S", "w", c.written);
            ini.UpdateFile();
        }
        EXPECT_EQ(Bytes(), c.rewritten) << c.name;
        // The characters, not the bytes, are what is kept.
        TIniFile again(path);
        EXPECT_EQ(again.ReadString("S", "k", ""), c.value) << c.name;
        // The written value must also come back unchanged from the UTF-8 file.
        EXPECT_EQ(again.ReadString("S", "w", ""), c.written) << c.name;
    }
}

TEST_F(IniFileTest, APipeInPlaceOfTheFileIsRefusedAtOnce) {
    // PipeInPlace from the test support puts a pipe at the file's path.
    qvtest::PipeInPlace pipe(path);
    ASSERT_TRUE(pipe.Made());
    try {
        TIniFile ini(path);
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_EQ(e.message(), "Cannot open file \"" + path + "\". Not a regular file");
    }
    // The refusal must come without the pipe having been waited on, and the pipe stays where it
    // was.
    EXPECT_FALSE(pipe.Waited());
    EXPECT_TRUE(pipe.StillAPipe());
}

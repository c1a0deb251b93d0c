/*
 * Tests ArchiveSettings against a real Archivio.ini inside a temporary folder that is made the
 * application folder for each test. It covers where the file lives, the exact bytes written for
 * the name, subtitle and twenty titles, a hand-edited title section that keeps its header and
 * unknown lines, and Value's trim-then-cut rule. Put writes raw bytes into the file, and Bytes
 * reads them back or returns "<no file>".
 */
#include "archive/settings.h"

#include "platform/appfolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

class Settings : public ::testing::Test {
protected:
    // Points SettingsPath at the temporary folder; TearDown clears it so that no later test writes
    // into a removed directory.
    void SetUp() override { SetAppFolder(dir.path()); }
    void TearDown() override { SetAppFolder(QString()); }

    void Put(const QByteArray& bytes) const {
        QFile f(SettingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray Bytes() const {
        QFile f(SettingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Settings, LiveInArchivioIniInTheProgramFolder) {
    EXPECT_EQ(SettingsPath(), dir.filePath("Archivio.ini"));
}

TEST_F(Settings, WritesTheKeysEveryReaderAsksFor) {
    {
        ArchiveSettings s;
        s.SetName(QStringLiteral("  Biblioteca\t"));
        s.SetSubtitle(QString());
        s.UpdateFile();
    }
    {
        ArchiveSettings s;
        for (int n = 1; n <= ArchiveSettings::kTitles; ++n)
            s.SetTitle(n, n == 1 ? QStringLiteral(" Autore = nome ") : QString());
        s.UpdateFile();
    }
    QByteArray titles = "[Nome campi]\n";
    for (int n = 1; n <= 20; ++n)
        titles += QStringLiteral("Campo %1=").arg(n, 2, 10, QLatin1Char('0')).toLatin1() +
                  (n == 1 ? "Autore = nome" : "") + "\n";
    EXPECT_EQ(Bytes(), kBom + "[Database]\nNome Archivio=Biblioteca\nSottotitolo Archivio=\n\n" +
                           titles + "\n");

    const ArchiveSettings s;
    EXPECT_EQ(s.Name(), QStringLiteral("Biblioteca"));
    EXPECT_EQ(s.Subtitle(), QString());
    EXPECT_EQ(s.Title(1), QStringLiteral("Autore = nome"));
    EXPECT_EQ(s.Title(20), QString());
}

TEST_F(Settings, AHandEditedTitleSectionKeepsItsNameAndItsLines) {
    // A lower-case header and key with spaces round the '=' still match field 1, while a one-digit
    // key does not match field 9.
    Put("[nome campi]\ncampo 01 = Vecchio\n; nota\nCampo 9=Nove\n");
    ArchiveSettings s;
    EXPECT_EQ(s.Title(1), QStringLiteral("Vecchio"));
    EXPECT_EQ(s.Title(9), QString()); // "Campo 9" is not "Campo 09"
    s.SetTitle(1, QStringLiteral("Nuovo"));
    s.SetTitle(10, QStringLiteral("Dieci"));
    s.UpdateFile();
    // The matched key is rewritten in standard form where it stood, the comment line is dropped,
    // the unmatched "Campo 9" line stays, and the new field 10 is added after it.
    EXPECT_EQ(Bytes(), kBom + "[nome campi]\nCampo 01=Nuovo\nCampo 9=Nove\nCampo 10=Dieci\n\n");
}

TEST_F(Settings, AValueIsTheBoxTextTrimmedAndCut) {
    const struct {
        QString typed, stored;
    } cases[] = {
        {"", ""},
        {" \t ", ""},
        {"  Album di famiglia  ", "Album di famiglia"},
        {QString(250, QChar('a')), QString(250, QChar('a'))},
        {" " + QString(260, QChar('b')), QString(250, QChar('b'))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArchiveSettings::Value(c.typed), c.stored) << c.typed.toStdString();
}

// Settings files the program did not write: another encoding, bytes that are no text, a
// very large file, and a disk that fills up while one is written back. The windows that
// read them show what the file holds and the rewrite keeps it.
#include "tests/fault/fault_fixture.h"

#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"

#include <QStringEncoder>

using namespace qvtest;

namespace {

const QByteArray kBom = "\xEF\xBB\xBF";

class SettingsFaults : public FaultTest {
protected:
    // What the start window, the record editor and the search window show of the settings.
    struct Seen {
        QString name, subtitle, editorName, editorTitle01, editorTitle20, searchTitle01,
            searchTitle10;
    };
    Seen ShowReaders() {
        Seen s;
        frmPassword->Hide();
        frmDatabase->Hide();
        frmAvvio->Show();
        s.name = frmAvvio->ui.titNomeArchivio->text();
        s.subtitle = frmAvvio->ui.titSottotitolo->text();
        Editor();
        s.editorName = frmDatabase->ui.titNomeArchivio->text();
        s.editorTitle01 = frmDatabase->ui.titCampo01->text();
        s.editorTitle20 = frmDatabase->ui.titCampo20->text();
        Search([&](TfrmTrovaDatabase* w) {
            s.searchTitle01 = w->ui.titCampo01->text();
            s.searchTitle10 = w->ui.titCampo10->text();
        });
        return s;
    }
    void ApplyTitle01(const QString& title) {
        frmDatabase->Hide();
        frmAvvio->Show();
        frmAvvio->ui.cmdImpostazioni->click();
        frmMenuImpostazioni->ui.btnImpostaCampi->click();
        frmImpostaCampi->Box(1)->setText(title);
        frmImpostaCampi->ui.btnApplica->click();
    }
};

TEST_F(SettingsFaults, BigEndianUtf16IsReadByEveryWindowAndStaysBigEndian) {
    const QString text = QStringLiteral(
        "[Database]\nNome Archivio=Caffè ☃ 𝄞\nSottotitolo Archivio=Il mio archivio\n\n"
        "[Nome Campi]\nCampo 01=Titolo uno\nCampo 10=Dieci\nCampo 20=Venti\n\n");
    const QByteArray file =
        "\xFE\xFF" + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text));
    folder.write("Archivio.ini", file);

    const Seen seen = ShowReaders();
    EXPECT_EQ(seen.name, QStringLiteral("Caffè ☃ 𝄞"));
    EXPECT_EQ(seen.subtitle, QStringLiteral("Il mio archivio"));
    EXPECT_EQ(seen.editorName, QStringLiteral("Caffè ☃ 𝄞"));
    EXPECT_EQ(seen.editorTitle01, QStringLiteral("Titolo uno"));
    EXPECT_EQ(seen.editorTitle20, QStringLiteral("Venti"));
    EXPECT_EQ(seen.searchTitle01, QStringLiteral("Titolo uno"));
    EXPECT_EQ(seen.searchTitle10, QStringLiteral("Dieci"));
    EXPECT_TRUE(dialogs.shown.empty());
    // Every reader wrote the file back: already in the written form, it is byte for byte the same.
    EXPECT_EQ(folder.read("Archivio.ini"), file);

    // A title applied goes into the file in the file's own encoding.
    ApplyTitle01(QStringLiteral("Nuovo ü"));
    const QByteArray applied = folder.read("Archivio.ini");
    ASSERT_TRUE(applied.startsWith("\xFE\xFF"));
    const QString back = QStringDecoder(QStringConverter::Utf16BE)(applied.mid(2));
    EXPECT_TRUE(back.contains(QStringLiteral("\nCampo 01=Nuovo ü\n"))) << back.toStdString();
    EXPECT_TRUE(back.contains(QStringLiteral("Nome Archivio=Caffè ☃ 𝄞\n")));
}

TEST_F(SettingsFaults, AFileInTheEightBitCodePageIsReadSoAndWrittenBackAsUtf8) {
    // No mark, and bytes that are no UTF-8: an older editor's Windows-1252.
    const QByteArray file =
        "[Database]\nNome Archivio=Citt\xE0\nSottotitolo Archivio=Sotto\xFF\xFEtitolo \x80\n\n"
        "[Nome Campi]\nCampo 01=Uno\xC3\nCampo 10=Dieci\nCampo 20=\xC0\xAF\n\n";
    folder.write("Archivio.ini", file);
    const Seen seen = ShowReaders();
    EXPECT_EQ(seen.name, QStringLiteral("Città"));
    EXPECT_EQ(seen.editorName, QStringLiteral("Città"));
    EXPECT_EQ(seen.subtitle, QStringLiteral("Sottoÿþtitolo €"));
    EXPECT_EQ(seen.editorTitle01, QStringLiteral("UnoÃ"));
    EXPECT_EQ(seen.editorTitle20, QStringLiteral("À¯"));
    EXPECT_EQ(seen.searchTitle10, QStringLiteral("Dieci"));
    EXPECT_TRUE(dialogs.shown.empty());
    // The first reader wrote it back as every file without a mark: UTF-8 behind its mark, the
    // same characters in other bytes.
    const QByteArray utf8 =
        kBom + QStringLiteral("[Database]\nNome Archivio=Città\nSottotitolo Archivio=Sottoÿþtitolo "
                              "€\n\n[Nome Campi]\nCampo 01=UnoÃ\nCampo 10=Dieci\nCampo 20=À¯\n\n")
                   .toUtf8();
    EXPECT_EQ(folder.read("Archivio.ini"), utf8);
    EXPECT_EQ(ShowReaders().editorTitle01, QStringLiteral("UnoÃ"));

    // A title applied to the 8-bit file, its accent typed as a separate mark, goes in composed.
    folder.write("Archivio.ini", file);
    ApplyTitle01(QStringLiteral("Perch") + QChar(0x65) + QChar(0x301));
    EXPECT_TRUE(dialogs.shown.empty());
    const QByteArray applied = folder.read("Archivio.ini");
    EXPECT_TRUE(
        applied.startsWith(kBom + QStringLiteral("[Database]\nNome Archivio=Città\n").toUtf8()))
        << applied.toStdString();
    for (const QString& line : {QStringLiteral("Sottotitolo Archivio=Sottoÿþtitolo €"),
                                QStringLiteral("Campo 01=Perché"), QStringLiteral("Campo 20=À¯")})
        EXPECT_TRUE(applied.contains("\n" + line.toUtf8() + "\n")) << line.toStdString();
}

TEST_F(SettingsFaults, ATenMegabyteFileIsReadWholeAndKeptByteForByte) {
    // Ten megabytes of entries nobody reads, then the program's own keys, one of them long.
    QByteArray file = kBom + "[Altro]\n";
    for (int i = 0; file.size() < 10 * 1024 * 1024; ++i)
        file += "Chiave " + QByteArray::number(i) + "=" + QByteArray(60, 'v') + "\n";
    const QByteArray longName(1024 * 1024, 'n');
    file += "\n[Database]\nNome Archivio=" + longName +
            "\nSottotitolo Archivio=Sotto\n\n"
            "[Nome Campi]\nCampo 01=Uno\nCampo 10=Dieci\nCampo 20=Venti\n\n";
    folder.write("Archivio.ini", file);

    const Seen seen = ShowReaders();
    EXPECT_EQ(seen.name, QString::fromLatin1(longName));
    EXPECT_EQ(seen.subtitle, QStringLiteral("Sotto"));
    EXPECT_EQ(seen.editorTitle01, QStringLiteral("Uno"));
    EXPECT_EQ(seen.editorTitle20, QStringLiteral("Venti"));
    EXPECT_EQ(seen.searchTitle10, QStringLiteral("Dieci"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(folder.read("Archivio.ini"), file);
}

TEST_F(SettingsFaults, ADiskThatFillsUpDuringApplyKeepsTheOldFileAndTheWindowOpen) {
    const QByteArray file =
        kBom + "[Database]\nNome Archivio=Biblioteca\n\n[Nome Campi]\nCampo 01=Autore\n\n";
    folder.write("Archivio.ini", file);
    frmPassword->Hide();
    frmAvvio->Show();
    frmAvvio->ui.cmdImpostazioni->click();
    frmMenuImpostazioni->ui.btnImpostaCampi->click();
    frmImpostaCampi->Box(1)->setText(QString(250, QLatin1Char('t')));
    for (int n = 2; n <= 20; ++n)
        frmImpostaCampi->Box(n)->setText(QString(250, QLatin1Char('x')));
    {
        DiskLimit full(rlim_t(file.size()) + 100);
        ASSERT_TRUE(full.Set());
        frmImpostaCampi->ui.btnApplica->click();
    }
    auto shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Plain);
    EXPECT_TRUE(shown[0].text.contains(QLatin1String("Archivio.ini")));
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaCampi"});
    EXPECT_EQ(folder.read("Archivio.ini"), file);
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Archivio.ini"});

    // With room again, the same Apply stores the titles and leads home.
    frmImpostaCampi->ui.btnApplica->click();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
    EXPECT_TRUE(folder.read("Archivio.ini").contains("Campo 01=" + QByteArray(250, 't') + "\n"));
}

} // namespace

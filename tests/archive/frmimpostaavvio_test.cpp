/*
 * Tests the start-screen settings window, which stores the name and subtitle in Archivio.ini and
 * the logo in Logo.bmp inside the fixture folder. Each test reaches the window the way the user
 * does, through Open, then presses its buttons. It then inspects the stored files, the messages
 * recorded by the fake dialogs and which windows are visible. The WriteSettings and WriteLogo
 * helpers prepare stored state before Open, because the window reads it on each visit. Tests that
 * need a fresh state for each case call TearDown and then SetUp inside their loop.
 */
#include "app/frmavvio.h"
#include "app/frmpassword.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmmenuimpostazioni.h"
#include "platform/gui/onelinebox.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

using namespace qvtest;

namespace {

// UTF-8 byte order mark; the settings file begins with it and, before any Apply, holds nothing
// else.
const QByteArray kBom = "\xEF\xBB\xBF";
// The warning expected when the name is blank after trimming.
const QString kNoName = QStringLiteral(
    "Attenzione: per salvare le impostazioni è necessario indicare il nome del database.");
// The title the file dialog must receive when browsing for a logo.
const QString kDialogTitle =
    QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.");

// The picture the window falls back to; the tests identify it by its 912×409 size.
QImage BuiltIn() {
    return QImage(QStringLiteral(":/img/avvio_immagine.jpg"));
}

// Reads back a picture file and tells which format it really holds.
struct Stored {
    QImage image;
    QByteArray format;
};
// imageFormat inspects the file content rather than its extension, so the check reveals what was
// really written. An unreadable file yields an empty format and a null image.
Stored ReadPicture(const QString& path) {
    Stored s;
    s.format = QImageReader::imageFormat(path);
    s.image = QImage(path, s.format.constData());
    return s;
}

class StartSettings : public FormsTest {
protected:
    // Reached the way the user reaches it: start window, settings menu, first choice.
    void Open() {
        frmAvvio->Show();
        // Hiding the password window keeps it out of the VisibleWindows check at the end.
        frmPassword->Hide();
        frmAvvio->ui.cmdImpostazioni->click();
        frmMenuImpostazioni->ui.btnImpostaAvvio->click();
        ASSERT_EQ(VisibleWindows(), QStringList{"TfrmImpostaAvvio"});
    }
    // Fills both boxes and presses Applica; callers check the outcome.
    void Apply(const QString& name, const QString& subtitle) {
        frmImpostaAvvio->ui.txtNomeArchivio->setText(name);
        frmImpostaAvvio->ui.txtSottotitolo->setText(subtitle);
        frmImpostaAvvio->ui.btnApplica->click();
    }
    // Writes the layout Apply itself produces: BOM, a [Database] section and a closing blank line,
    // as the Apply test asserts.
    void WriteSettings(const char* name, const char* subtitle) {
        folder.write("Archivio.ini", kBom + "[Database]\nNome Archivio=" + QByteArray(name) +
                                         "\nSottotitolo Archivio=" + QByteArray(subtitle) + "\n\n");
    }
    // A failing ASSERT here aborts only this helper.
    void WriteLogo(const QImage& image) { ASSERT_TRUE(image.save(folder.path("Logo.bmp"), "BMP")); }
    // True when the start window is the only one visible.
    bool BackHome() const { return VisibleWindows() == QStringList{"TfrmAvvio"}; }

    // Source pictures live outside the fixture folder, so only Logo.bmp can appear there.
    QTemporaryDir pictures;
};

TEST_F(StartSettings, FirstVisitShowsEmptyBoxesAndTheBuiltInPicture) {
    Open();
    EXPECT_EQ(frmImpostaAvvio->ui.txtNomeArchivio->text(), QString());
    EXPECT_EQ(frmImpostaAvvio->ui.txtSottotitolo->text(), QString());
    // With no Logo.bmp stored, the window shows the built-in picture.
    EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(912, 409));
    EXPECT_EQ(frmImpostaAvvio->focusWidget(), frmImpostaAvvio->ui.txtNomeArchivio);
    // Both boxes accept at most 250 characters.
    EXPECT_EQ(qv::MaxChars(frmImpostaAvvio->ui.txtNomeArchivio), 250);
    EXPECT_EQ(qv::MaxChars(frmImpostaAvvio->ui.txtSottotitolo), 250);
    // Opening the window alone stores nothing: the settings file holds just the BOM and no logo
    // file appears.
    EXPECT_EQ(folder.read("Archivio.ini"), kBom);
    EXPECT_FALSE(folder.exists("Logo.bmp"));
}

TEST_F(StartSettings, EveryVisitStartsFromWhatIsStored) {
    WriteSettings("Biblioteca", "I miei libri");
    QImage small(5, 3, QImage::Format_RGB32);
    small.fill(QColor(200, 30, 30));
    WriteLogo(small);
    Open();
    EXPECT_EQ(frmImpostaAvvio->ui.txtNomeArchivio->text(), QStringLiteral("Biblioteca"));
    EXPECT_EQ(frmImpostaAvvio->ui.txtSottotitolo->text(), QStringLiteral("I miei libri"));
    EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(5, 3));

    // Edits left with Annulla are gone at the next visit.
    frmImpostaAvvio->ui.txtNomeArchivio->setText(QStringLiteral("Altro"));
    frmImpostaAvvio->ui.btnCancLogo->click();
    frmImpostaAvvio->ui.btnAnnulla->click();
    frmAvvio->ui.cmdImpostazioni->click();
    frmMenuImpostazioni->ui.btnImpostaAvvio->click();
    // The reopened window reloads what is stored, so the edited name and the erased logo are gone.
    EXPECT_EQ(frmImpostaAvvio->ui.txtNomeArchivio->text(), QStringLiteral("Biblioteca"));
    EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(5, 3));
}

TEST_F(StartSettings, ApplyStoresTrimmedTextsAndLeadsHome) {
    Open();
    // The name is trimmed to "Biblioteca di casa", and a subtitle of spaces is stored empty.
    Apply(QStringLiteral("  \tBiblioteca di casa  "), QStringLiteral("   "));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(BackHome());
    EXPECT_EQ(folder.read("Archivio.ini"),
              kBom + "[Database]\nNome Archivio=Biblioteca di casa\nSottotitolo Archivio=\n\n");
    // What the user typed stays on screen as typed.
    EXPECT_EQ(frmImpostaAvvio->ui.txtNomeArchivio->text(),
              QStringLiteral("  \tBiblioteca di casa  "));
}

TEST_F(StartSettings, AppliedPictureIsWrittenAsBitmap) {
    // A small JPEG with two clearly different halves, so a mirrored or mangled copy shows.
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(QColor(220, 20, 20));
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            photo.setPixelColor(x, y, QColor(20, 20, 220));
    const QString jpeg = pictures.filePath(QStringLiteral("foto vacanze.jpg"));
    // Quality 95 keeps both halves close to pure red and pure blue, so the colour thresholds below
    // hold despite JPEG loss.
    ASSERT_TRUE(photo.save(jpeg, "JPG", 95));

    struct Case {
        const char* name;
        std::function<void()> act;
        QSize size;
        std::function<void(const QImage&)> check;
    } cases[] = {
        {"loaded JPEG",
         [&] {
             dialogs.files.push_back(jpeg);
             frmImpostaAvvio->ui.btnSfoglia->click();
         },
         QSize(40, 30),
         [](const QImage& img) {
             // x=5 lies in the red half and x=35 in the blue half; thresholds are used instead of
             // equality because JPEG shifts colours slightly.
             const QColor left = img.pixelColor(5, 15), right = img.pixelColor(35, 15);
             EXPECT_GT(left.red(), 180);
             EXPECT_LT(left.blue(), 60);
             EXPECT_GT(right.blue(), 180);
             EXPECT_LT(right.red(), 60);
         }},
        {"erased", [] { frmImpostaAvvio->ui.btnCancLogo->click(); }, QSize(2, 2),
         [](const QImage& img) {
             // Erasing leaves a 2×2 white picture. Forcing the alpha bits on means white reads
             // 0xFFFFFFFF whatever alpha the bitmap keeps.
             for (int y = 0; y < 2; ++y)
                 for (int x = 0; x < 2; ++x)
                     EXPECT_EQ(img.pixel(x, y) | 0xFF000000u, 0xFFFFFFFFu);
         }},
        {"restored",
         [] {
             frmImpostaAvvio->ui.btnCancLogo->click();
             frmImpostaAvvio->ui.btnRipristina->click();
         },
         QSize(912, 409),
         [](const QImage& img) {
             // Both pictures are converted to RGB32 because the bitmap read back may use a
             // different pixel format than the resource.
             EXPECT_EQ(img.convertToFormat(QImage::Format_RGB32),
                       BuiltIn().convertToFormat(QImage::Format_RGB32));
         }},
    };
    for (const Case& c : cases) {
        // Each case restarts the fixture so that files and window state from the previous case do
        // not carry over.
        TearDown();
        SetUp();
        // An older picture is there: each Apply replaces the whole file.
        QImage old(300, 200, QImage::Format_RGB32);
        old.fill(Qt::green);
        WriteLogo(old);
        Open();
        c.act();
        Apply(QStringLiteral("Album"), QString());
        EXPECT_TRUE(BackHome()) << c.name;
        const Stored stored = ReadPicture(folder.path("Logo.bmp"));
        // "BM" is the bitmap signature. Together with the detected format it checks the file's
        // content, not only its name.
        EXPECT_TRUE(folder.read("Logo.bmp").startsWith("BM")) << c.name;
        EXPECT_EQ(stored.format, QByteArray("bmp")) << c.name;
        EXPECT_EQ(stored.image.size(), c.size) << c.name;
        c.check(stored.image);
    }
    // Only the first case opens the file dialog, so the first recorded title is the one it
    // received.
    EXPECT_EQ(dialogs.fileDialogTitles.value(0), kDialogTitle);
}

TEST_F(StartSettings, PictureThatCannotBeLoadedGivesWayToTheBuiltInOne) {
    // A stored logo that cannot be decoded makes the window show the built-in picture.
    folder.write("Logo.bmp", "not a picture at all");
    const QString fake = pictures.filePath(QStringLiteral("rotta.jpg"));
    {
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file named .jpg whose content cannot be decoded as a picture.
        f.write("\xFF\xD8 truncated");
    }
    Open();
    EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(912, 409));

    // Cancelling the dialog leaves the picture alone; a broken file brings the built-in one.
    frmImpostaAvvio->ui.btnCancLogo->click();
    // With no file queued, the fake dialog behaves as cancelled, so the erased 2×2 picture stays.
    frmImpostaAvvio->ui.btnSfoglia->click(); // no file queued: the user cancels
    EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(2, 2));
    dialogs.files.push_back(fake);
    frmImpostaAvvio->ui.btnSfoglia->click();
    EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(912, 409));
    // The fallback to the built-in picture happens without any message.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StartSettings, AnnullaStoresNothing) {
    WriteSettings("Biblioteca", "I miei libri");
    QImage small(5, 3, QImage::Format_RGB32);
    small.fill(Qt::red);
    WriteLogo(small);
    // Byte snapshots, so any rewrite by Annulla would show even if the content looked equal.
    const QByteArray ini = folder.read("Archivio.ini"), logo = folder.read("Logo.bmp");
    Open();
    frmImpostaAvvio->ui.txtNomeArchivio->setText(QStringLiteral("Altro nome"));
    frmImpostaAvvio->ui.btnCancLogo->click();
    frmImpostaAvvio->ui.btnAnnulla->click();
    EXPECT_TRUE(BackHome());
    EXPECT_EQ(folder.read("Archivio.ini"), ini);
    EXPECT_EQ(folder.read("Logo.bmp"), logo);
}

TEST_F(StartSettings, BlankNameIsRefused) {
    // Each of the three values trims to empty: an empty string, spaces, and spaces with a tab.
    for (const char* name : {"", "   ", " \t "}) {
        TearDown();
        SetUp();
        // Clearing the recorded dialogs lets the count of one refer to this pass alone.
        dialogs.shown.clear();
        Open();
        const QByteArray ini = folder.read("Archivio.ini");
        // Focus starts on the subtitle, so the later check proves the refusal moves it to the name
        // box.
        frmImpostaAvvio->ui.txtSottotitolo->setFocus();
        Apply(QString::fromLatin1(name), QStringLiteral("Sottotitolo"));
        ASSERT_EQ(dialogs.shown.size(), 1u) << name;
        EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Warning);
        EXPECT_EQ(dialogs.shown[0].text, kNoName);
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaAvvio"}) << name;
        EXPECT_EQ(frmImpostaAvvio->focusWidget(), frmImpostaAvvio->ui.txtNomeArchivio) << name;
        EXPECT_EQ(folder.read("Archivio.ini"), ini) << name;
        // A refused Apply writes no logo either.
        EXPECT_FALSE(folder.exists("Logo.bmp")) << name;
    }
}

TEST_F(StartSettings, FailedWritesNeverLoseTheUsersWork) {
    // Settings file that cannot be written: reported, nothing else stored, window stays open.
    Open();
    // Putting a directory in place of the settings file makes writing it fail.
    ASSERT_TRUE(QFile::remove(folder.path("Archivio.ini")));
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("Archivio.ini")));
    frmImpostaAvvio->ui.btnCancLogo->click();
    Apply(QStringLiteral("Album"), QString());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // This failure is reported as a Plain message, unlike the Warning used for the picture below.
    EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Plain);
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaAvvio"});
    // The logo is not written when the settings fail, and the window keeps the erased picture the
    // user chose.
    EXPECT_FALSE(folder.exists("Logo.bmp"));
    EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(2, 2));

    // Picture that cannot be written: the settings are stored, and the person is told why
    // the picture was not; the window stays open with the picture they chose.
    TearDown();
    ASSERT_TRUE(QDir(folder.path(QStringLiteral("Archivio.ini"))).removeRecursively());
    SetUp();
    dialogs.shown.clear();
    // Now only the picture's path is a directory, so the settings write succeeds and the image
    // save fails.
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("Logo.bmp")));
    Open();
    frmImpostaAvvio->ui.btnCancLogo->click();
    Apply(QStringLiteral("Album"), QString());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Warning);
    // The message names the file, embeds the reason for the failure in parentheses, and confirms
    // that name and subtitle were saved.
    EXPECT_EQ(
        dialogs.shown[0].text,
        QStringLiteral(
            "Attenzione: non è stato possibile salvare l'immagine nel file "
            "Logo.bmp (Filename refers to a directory). Il nome e il sottotitolo dell'archivio "
            "sono stati salvati."));
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaAvvio"});
    EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(2, 2));
    EXPECT_EQ(folder.read("Archivio.ini"),
              kBom + "[Database]\nNome Archivio=Album\nSottotitolo Archivio=\n\n");
}

TEST_F(StartSettings, StatusStripHints) {
    Open();
    QLabel* strip = frmImpostaAvvio->ui.panInfo;
    EXPECT_EQ(strip->text(), QStringLiteral("Pronto per salvare le impostazioni..."));
    const auto& ui = frmImpostaAvvio->ui;
    // Each widget paired with the hint the strip must show when the pointer enters it.
    const ExpectedHint hints[] = {
        {ui.txtNomeArchivio, "Inserisci il nome dell'archivio."},
        {ui.txtSottotitolo, "Inserisci il sottotitolo da mostrare nella schermata di avvio."},
        {ui.btnSfoglia, "Carica l'immagine da mostrare nella schermata di avvio."},
        {ui.btnAnnulla, "Esci senza salvare le impostazioni."},
        {ui.btnApplica, "Applica le impostazioni e chiudi questa schermata."},
        {ui.btnCancLogo, "Cancella immagine."},
        {ui.btnRipristina, "Ripristina immagine di default."},
    };
    // Entering any of these widgets must empty the strip, as checked by ExpectHintsClearedOver.
    QWidget* clearers[] = {frmImpostaAvvio, ui.panContainer, ui.shpContainer,
                           ui.bkgInfo01,    ui.imgLogo,      ui.shpPulsanti,
                           ui.shpSfoglia,   ui.shpAnnulla,   ui.shpApplica};
    ExpectHintsClearedOver(strip, hints, clearers);
    // Title, gear and the strip itself leave the text as it is, also across visits.
    PointerEnters(ui.btnApplica);
    for (QWidget* quiet :
         {static_cast<QWidget*>(ui.titImpostaAvvio), static_cast<QWidget*>(ui.icoImpostazioni),
          static_cast<QWidget*>(ui.shpInfo), static_cast<QWidget*>(ui.panInfo)}) {
        PointerEnters(quiet);
        PointerMoves(quiet);
    }
    EXPECT_EQ(strip->text(), QStringLiteral("Applica le impostazioni e chiudi questa schermata."));
    // After Annulla and a fresh visit the strip still shows the last hint; reopening does not
    // reset it to the ready text.
    ui.btnAnnulla->click();
    frmAvvio->ui.cmdImpostazioni->click();
    frmMenuImpostazioni->ui.btnImpostaAvvio->click();
    EXPECT_EQ(strip->text(), QStringLiteral("Applica le impostazioni e chiudi questa schermata."));
}

} // namespace

// A program folder that takes no new file, while the files in it can still be written (a
// read-only folder holding writable files). Tests run as root, whom permissions do not stop,
// so the file system is played to refuse every new file there.
#include "tests/fault/fault_fixture.h"

#include "app/frmcambiapassword.h"
#include "app/passwordstore.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"

#include <optional>
#include <sys/stat.h>

using namespace qvtest;

namespace {

// The UTF-8 byte order mark that leads every file the program rewrites in these tests.
const QByteArray kBom = "\xEF\xBB\xBF";

class ReadOnlyFolder : public FaultTest {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        // A hand-written file, with a comment and spaces around the equals sign, so that a rewrite
        // is visible in the bytes: the comment and the spaces go, and the mark and a final blank
        // line come.
        folder.write("Archivio.ini", "; scritto a mano\n[Database]\nNome Archivio = Biblioteca\n");
        // A password store holding the stored form of the password the cases type.
        folder.write("unins000.dll",
                     kBom + "[Accesso]\nValore=" +
                         qv::StoredFormOf(QStringLiteral("ventagliorosso")).toLatin1() + "\n\n");
        folder.write("Database.xls", "l'esportazione di ieri");
        QImage old(4, 4, QImage::Format_RGB32);
        old.fill(Qt::red);
        // A 4 by 4 red picture; an Apply after the eraser replaces it with a 2 by 2 one, which
        // tells the two apart.
        ASSERT_TRUE(old.save(folder.path("Logo.bmp"), "BMP"));
        folder.write("Database.pro", QByteArray());
    }
    // Hides both other windows first, so that only the start window is visible when a case checks.
    void Home() {
        frmPassword->Hide();
        frmDatabase->Hide();
        frmAvvio->Show();
    }
};

} // namespace

TEST_F(ReadOnlyFolder, EveryFileThereIsStillSavedInPlace) {
    // Taken once from the seeded folder: after every case the folder must hold exactly these
    // names, so no temporary or backup file may be left behind.
    const QStringList files = FilesIn(folder.path(QString()));
    const struct {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    } cases[] = {
        {"the start window rewrites the settings it reads", [&] { Home(); },
         [&] {
             // Only showing the start window already rewrites the file: the comment and the spaces
             // are gone, the mark and a blank line added.
             EXPECT_EQ(folder.read("Archivio.ini"),
                       kBom + "[Database]\nNome Archivio=Biblioteca\n\n");
         }},
        {"the start-window settings store the name, the subtitle and the picture",
         [&] {
             Home();
             frmAvvio->ui.cmdImpostazioni->click();
             frmMenuImpostazioni->ui.btnImpostaAvvio->click();
             frmImpostaAvvio->ui.txtNomeArchivio->setText(QStringLiteral("Album"));
             frmImpostaAvvio->ui.txtSottotitolo->setText(QStringLiteral("Foto"));
             frmImpostaAvvio->ui.btnCancLogo->click();
             frmImpostaAvvio->ui.btnApplica->click();
         },
         [&] {
             EXPECT_EQ(folder.read("Archivio.ini"),
                       kBom + "[Database]\nNome Archivio=Album\nSottotitolo Archivio=Foto\n\n");
             EXPECT_EQ(QImage(folder.path("Logo.bmp"), "BMP").size(), QSize(2, 2));
             EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
         }},
        {"the field titles are stored",
         [&] {
             Home();
             frmAvvio->ui.cmdImpostazioni->click();
             frmMenuImpostazioni->ui.btnImpostaCampi->click();
             frmImpostaCampi->Box(1)->setText(QStringLiteral("Autore"));
             frmImpostaCampi->ui.btnApplica->click();
         },
         [&] {
             EXPECT_TRUE(folder.read("Archivio.ini").contains("\nCampo 01=Autore\n"));
             EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
         }},
        {"a new password is stored and opens the program",
         [&] {
             frmPassword->ui.btnCambiaPassword->click();
             frmCambiaPassword->ui.txtPasswordOld->setText(QStringLiteral("ventagliorosso"));
             frmCambiaPassword->ui.txtPasswordNew->setText(QStringLiteral("gatto nero"));
             frmCambiaPassword->ui.txtConferma->setText(QStringLiteral("gatto nero"));
             frmCambiaPassword->ui.cmdOK->click();
             // The old password has to be the one seeded in SetUp, since each case starts again
             // from it.
             ASSERT_EQ(TakeMessages().size(), 1u); // the success message
             // Typed in other capitals than it was set, and still expected to open the program.
             frmPassword->ui.txtPassword->setText(QStringLiteral("Gatto Nero"));
             frmPassword->cmdOKClick();
         },
         [&] {
             EXPECT_EQ(folder.read("unins000.dll"),
                       kBom + "[Accesso]\nValore=" +
                           qv::StoredFormOf(QStringLiteral("gatto nero")).toLatin1() + "\n\n");
             EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
         }},
        {"the export replaces yesterday's",
         [&] {
             Use<TfrmExpDatabase>([&](TfrmExpDatabase* w) {
                 w->cmdEsportaClick();
                 // The export asks two questions before writing; both are taken here so the check
                 // after the case sees no message.
                 ASSERT_EQ(TakeMessages().size(), 2u); // the two questions
             });
         },
         [&] { EXPECT_TRUE(folder.read("Database.xls").startsWith("<html ")); }},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        {
            // The refusal of new files lasts only for the act; the checks and the listing below
            // run with the folder open again.
            NoNewFile noNewFile(folder.path(QString()));
            c.act();
        }
        // No case may report anything: every file is saved in place.
        EXPECT_TRUE(TakeMessages().empty()) << c.name;
        c.check();
        EXPECT_EQ(FilesIn(folder.path(QString())), files) << c.name;
    }
}

// A symlink keeps leading to the file saved. A hard-linked store stays one file with its
// other name only where it is rewritten in place; elsewhere it is replaced whole, and the
// other name keeps the old content.
TEST_F(ReadOnlyFolder, LinkedFilesAreSavedWhole) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("Archivio.ini");
    // The settings file is moved to another folder and a symlink put in its place.
    ASSERT_TRUE(QFile::rename(folder.path("Archivio.ini"), target));
    ASSERT_TRUE(QFile::link(target, folder.path("Archivio.ini")));
    // A second name for the password store, to tell a rewrite in place from a whole replacement.
    ASSERT_EQ(::link(QFile::encodeName(folder.path("unins000.dll")).constData(),
                     QFile::encodeName(folder.path("Copia.dll")).constData()),
              0);
    const QByteArray oldStore = folder.read("unins000.dll");
    // First with new files allowed, where the store is replaced whole; then refused, where it can
    // only be rewritten in place.
    for (const bool noNewFile : {false, true}) {
        std::optional<NoNewFile> scope;
        if (noNewFile)
            scope.emplace(folder.path(QString()));
        Home();
        EXPECT_TRUE(TakeMessages().empty()) << noNewFile;
        frmAvvio->Hide();
        frmPassword->Show();
        frmPassword->ui.btnCambiaPassword->click();
        // In the second round the password is the one set in the first.
        frmCambiaPassword->ui.txtPasswordOld->setText(noNewFile ? QStringLiteral("nuova")
                                                                : QStringLiteral("ventagliorosso"));
        frmCambiaPassword->ui.txtPasswordNew->setText(QStringLiteral("nuova"));
        frmCambiaPassword->ui.txtConferma->setText(QStringLiteral("nuova"));
        frmCambiaPassword->ui.cmdOK->click();
        // The one message is the success of the change.
        EXPECT_EQ(TakeMessages().size(), 1u) << noNewFile;

        // The settings file is still a link to its target, which was rewritten.
        EXPECT_TRUE(QFileInfo(folder.path("Archivio.ini")).isSymLink()) << noNewFile;
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        EXPECT_EQ(t.readAll(), kBom + "[Database]\nNome Archivio=Biblioteca\n\n") << noNewFile;
        // The store, and its second name only where it was rewritten in place.
        struct stat a {
        }, b{};
        ASSERT_EQ(::stat(QFile::encodeName(folder.path("unins000.dll")).constData(), &a), 0);
        ASSERT_EQ(::stat(QFile::encodeName(folder.path("Copia.dll")).constData(), &b), 0);
        // Same inode only when the store was rewritten in place; a replaced store is a new file
        // and the second name still points at the old one.
        EXPECT_EQ(a.st_ino == b.st_ino, noNewFile) << noNewFile;
        const QByteArray stored =
            kBom + "[Accesso]\nValore=" + qv::StoredFormOf(QStringLiteral("nuova")).toLatin1() +
            "\n\n";
        EXPECT_EQ(folder.read("unins000.dll"), stored) << noNewFile;
        // With new files allowed the second name keeps the store as it was before the change.
        EXPECT_EQ(folder.read("Copia.dll"), noNewFile ? stored : oldStore) << noNewFile;
        // Linking again makes the second round start from one file with two names, as the first
        // did.
        if (!noNewFile) { // linked again, for the rewrite in place
            ASSERT_TRUE(QFile::remove(folder.path("Copia.dll")));
            ASSERT_EQ(::link(QFile::encodeName(folder.path("unins000.dll")).constData(),
                             QFile::encodeName(folder.path("Copia.dll")).constData()),
                      0);
        }
    }
}

// The settings file is removed before new files are refused, so the start window must try to
// create it.
TEST_F(ReadOnlyFolder, AFileThatIsNotThereCannotBeMadeThereAndSaysSo) {
    QFile::remove(folder.path("Archivio.ini"));
    NoNewFile noNewFile(folder.path(QString()));
    Home();
    const auto shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Plain);
    EXPECT_EQ(shown[0].text,
              "Cannot create file \"" + folder.path("Archivio.ini") + "\". Permission denied.");
    // The refusal is reported once and no settings file is left behind.
    EXPECT_FALSE(folder.exists("Archivio.ini"));
}

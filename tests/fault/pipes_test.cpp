// A named pipe in place of one of the program's files: opening it as a file would wait for a
// writer for ever. Each file is refused at once, by the rule it has for a file that cannot be
// read, and the pipe stays where it is.
#include "tests/fault/fault_fixture.h"

#include "app/frmcambiapassword.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmmenuimpostazioni.h"
#include "tests/support/pipe.h"

using namespace qvtest;

namespace {

// Each case restarts this fixture with one file of the program replaced by a named pipe.
class Pipes : public FaultTest {
protected:
    // Drains the collected messages and keeps only their texts, so a case compares one list of
    // strings and the kind of each box is not checked.
    QStringList Texts() {
        QStringList texts;
        for (const ShownMessage& m : TakeMessages())
            texts << m.text;
        return texts;
    }
};

} // namespace

TEST_F(Pipes, APipeInPlaceOfAFileIsRefusedAtOnce) {
    const struct {
        const char* file;
        std::function<void()> use;
        // A function rather than a list, so the expected texts are built only after the case has
        // run and take the folder's path as it is then.
        std::function<QStringList()> expected;
    } cases[] = {
        {"Archivio.ini",
         [&] {
             frmPassword->Hide();
             frmAvvio->Show();
             // With the settings file unreadable, the start window falls back to this title.
             EXPECT_EQ(frmAvvio->ui.titNomeArchivio->text(), QStringLiteral("QUORVANE"));
         },
         [&] {
             return QStringList{"Cannot open file \"" + folder.path("Archivio.ini") +
                                "\". Not a regular file."};
         }},
        {"unins000.dll",
         [&] {
             frmPassword->ui.txtPassword->setText(QStringLiteral("ventagliorosso"));
             // The login against a pipe as password store fails, giving the first expected text;
             // the change of password below gives the second.
             frmPassword->cmdOKClick();
             frmPassword->ui.btnCambiaPassword->click();
             frmCambiaPassword->ui.txtPasswordOld->setText(QStringLiteral("ventagliorosso"));
             frmCambiaPassword->ui.txtPasswordNew->setText(QStringLiteral("nuova"));
             frmCambiaPassword->ui.txtConferma->setText(QStringLiteral("nuova"));
             frmCambiaPassword->ui.cmdOK->click();
             // The change is refused, so its window stays open.
             EXPECT_EQ(VisibleWindows(), QStringList{"TfrmCambiaPassword"});
         },
         [&] {
             return QStringList{kLoginFailure, kChangeFailure};
         }},
        {"Logo.bmp",
         [&] {
             frmPassword->Hide();
             frmAvvio->Show();
             // Whatever Logo.bmp holds, the pipe is never read: the picture shown has the size of
             // the one the start window shows without a stored logo.
             EXPECT_EQ(frmAvvio->ui.imgLogo->pixmap().toImage().size(), QSize(912, 409));
             frmAvvio->ui.cmdImpostazioni->click();
             frmMenuImpostazioni->ui.btnImpostaAvvio->click();
             EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(912, 409));
             frmImpostaAvvio->ui.txtNomeArchivio->setText(QStringLiteral("Album"));
             // Apply saves the name but not the picture, and so keeps the window open and warns
             // with the reason the pipe gave.
             frmImpostaAvvio->ui.btnApplica->click();
             EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaAvvio"});
         },
         [&] {
             return QStringList{QStringLiteral(
                 "Attenzione: non è stato possibile salvare l'immagine nel file Logo.bmp (Not a "
                 "regular file). Il nome e il sottotitolo dell'archivio sono stati salvati.")};
         }},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each case, so no file or window state carries over from the previous
        // pipe.
        TearDown();
        SetUp();
        PipeInPlace pipe(folder.path(QString::fromLatin1(c.file)));
        ASSERT_TRUE(pipe.Made()) << c.file;
        c.use();
        EXPECT_EQ(Texts(), c.expected()) << c.file;
        // The program never blocked waiting for a writer.
        EXPECT_FALSE(pipe.Waited()) << c.file;
        EXPECT_TRUE(pipe.StillAPipe()) << c.file;
    }
}

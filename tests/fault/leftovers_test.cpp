// A save that fails at its very last step, once the new file is whole on disk, leaves nothing
// of it beside the file; whatever lies there (the person's files, whatever their names, or a
// folder where an older version put its temporary) stays, and blocks no save.
#include "tests/fault/fault_fixture.h"

#include "app/frmcambiapassword.h"
#include "app/passwordstore.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmmenuimpostazioni.h"

using namespace qvtest;

namespace {

class Leftovers : public FaultTest {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        // Each file as a save would not write it, so that a save shows.
        folder.write("unins000.dll",
                     "[Accesso]\nValore=" +
                         qv::StoredFormOf(QStringLiteral("ventagliorosso")).toLatin1() + "\n");
        folder.write("Archivio.ini", "; mio\n[Database]\nNome Archivio=Vecchio\n");
        folder.write("Database.xls", "ieri");
        folder.write("Logo.bmp", "vecchio");
        folder.write("Database.pro", QByteArray());
        for (const QString& name : kTheirs)
            folder.write(name, "mio");
        for (const char* name : {"Archivio.ini", "unins000.dll", "Database.xls", "Logo.bmp"})
            QDir(folder.path(QString())).mkdir(QLatin1String(name) + ".quorvane-tmp");
    }

    // Copies the person made, or names that look like a save's.
    const QStringList kTheirs = {"Archivio.ini.rLgSNC", "unins000.dll.bak", "Database.xls.XXXXXX",
                                 "Logo.bmp.tmp"};
};

} // namespace

TEST_F(Leftovers, AFailedSaveLeavesNothingAndWhatLiesBesideStays) {
    const struct {
        const char* file;
        std::function<void()> save;
    } cases[] = {
        {"Archivio.ini",
         [&] {
             frmPassword->Hide();
             frmAvvio->Hide();
             frmAvvio->Show();
         }},
        {"unins000.dll",
         [&] {
             frmAvvio->Hide();
             frmPassword->Show();
             frmPassword->ui.btnCambiaPassword->click();
             frmCambiaPassword->ui.txtPasswordOld->setText(QStringLiteral("ventagliorosso"));
             frmCambiaPassword->ui.txtPasswordNew->setText(QStringLiteral("ventagliorosso"));
             frmCambiaPassword->ui.txtConferma->setText(QStringLiteral("ventagliorosso"));
             frmCambiaPassword->ui.cmdOK->click();
             if (frmCambiaPassword->isVisible())
                 frmCambiaPassword->ui.cmdEsci->click();
         }},
        {"Database.xls",
         [&] { Use<TfrmExpDatabase>([&](TfrmExpDatabase* w) { w->cmdEsportaClick(); }); }},
        {"Logo.bmp",
         [&] {
             frmPassword->Hide();
             frmDatabase->Hide();
             frmAvvio->Show();
             frmAvvio->ui.cmdImpostazioni->click();
             frmMenuImpostazioni->ui.btnImpostaAvvio->click();
             frmImpostaAvvio->ui.txtNomeArchivio->setText(QStringLiteral("Album"));
             frmImpostaAvvio->ui.btnApplica->click();
             if (frmImpostaAvvio->isVisible())
                 frmImpostaAvvio->ui.btnAnnulla->click();
         }},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        const QString file = QString::fromLatin1(c.file);
        const QStringList before = FilesIn(folder.path(QString()));
        const QByteArray old = folder.read(file);
        {
            FileSystemFault fail(folder.path(file), Call::Rename, EIO);
            c.save();
            EXPECT_EQ(fail.Hits(), 1) << c.file;
        }
        EXPECT_EQ(folder.read(file), old) << c.file;
        EXPECT_EQ(FilesIn(folder.path(QString())), before) << c.file;
        EXPECT_FALSE(TakeMessages().empty()) << c.file; // the failure is reported

        c.save();
        EXPECT_TRUE(folder.exists(file)) << c.file;
        EXPECT_NE(folder.read(file), old) << c.file;
        EXPECT_EQ(FilesIn(folder.path(QString())), before) << c.file;
        for (const QString& name : kTheirs)
            EXPECT_EQ(folder.read(name), "mio") << c.file << " " << name.toStdString();
    }
}

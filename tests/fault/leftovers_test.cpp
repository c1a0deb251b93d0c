// A save killed after it wrote the new file and before it put it in place. What it leaves is
// the program's own, under one name per file, and goes with the next save of that file; the
// person's files, whatever their names, stay.
#include "tests/fault/fault_fixture.h"

#include "app/frmcambiapassword.h"
#include "app/passwordstore.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmmenuimpostazioni.h"

using namespace qvtest;

namespace {

const QByteArray kBom = "\xEF\xBB\xBF";

class Leftovers : public FaultTest {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        folder.write("unins000.dll",
                     kBom + "[Accesso]\nValore=" +
                         qv::StoredFormOf(QStringLiteral("ventagliorosso")).toLatin1() + "\n\n");
        folder.write("Database.pro", QByteArray());
        for (const QString& name : kTheirs)
            folder.write(name, "mio");
    }

    // Copies the person made, or names that look like a save's.
    const QStringList kTheirs = {"Archivio.ini.rLgSNC", "unins000.dll.bak", "Database.xls.XXXXXX",
                                 "Logo.bmp.tmp"};
};

} // namespace

TEST_F(Leftovers, TheNextSaveOfAFileLeavesNothingOfAnInterruptedOne) {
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
        const QString leftover = file + qv::SaveFile::kSaveSuffix;
        {
            SaveHookScope crash([&](qv::SaveStep step, const QString& path) {
                return step == qv::SaveStep::Rename && path.endsWith(file) ? qv::kSaveCrash : 0;
            });
            c.save();
        }
        ASSERT_TRUE(folder.exists(leftover)) << c.file;
        EXPECT_FALSE(folder.read(leftover).isEmpty()) << c.file;
        TakeMessages();

        c.save();
        EXPECT_FALSE(folder.exists(leftover)) << c.file;
        EXPECT_TRUE(folder.exists(file)) << c.file;
        for (const QString& name : kTheirs)
            EXPECT_EQ(folder.read(name), "mio") << c.file << " " << name.toStdString();
        for (const QString& name : FilesIn(folder.path(QString())))
            EXPECT_FALSE(name.endsWith(QLatin1String(qv::SaveFile::kSaveSuffix)))
                << c.file << " " << name.toStdString();
    }
}

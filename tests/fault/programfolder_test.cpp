// A program folder that cannot hold the program's files: missing altogether, or a file in
// the folder's place. Every window takes its own failure path, goes on working, and nothing
// is created anywhere.
#include "tests/fault/fault_fixture.h"

#include "app/frmcambiapassword.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"

using namespace qvtest;

namespace {

enum class Obstacle { Missing, FileInItsPlace };

class UnusableFolder : public FaultTest, public ::testing::WithParamInterface<Obstacle> {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        place = folder.path(QStringLiteral("cartella"));
        if (GetParam() == Obstacle::FileInItsPlace)
            folder.write(QStringLiteral("cartella"), "un file, non una cartella");
        qv::SetAppFolder(place);
    }
    // Nothing appeared where the folder should be, and a file there kept its bytes.
    bool Untouched() const {
        if (GetParam() == Obstacle::Missing)
            return !QFileInfo::exists(place);
        return folder.read(QStringLiteral("cartella")) == "un file, non una cartella";
    }
    // Plain boxes from the default error report, each naming the settings file.
    void ExpectSettingsReport(const char* where, size_t count = 1) {
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), count) << where;
        for (const ShownMessage& m : shown) {
            EXPECT_EQ(m.kind, qv::MsgKind::Plain) << where;
            EXPECT_TRUE(m.text.contains(QLatin1String("Archivio.ini"))) << where;
        }
    }

    QString place;
};

TEST_P(UnusableFolder, ThePasswordWindowsRefuseEveryPasswordAndCreateNoStore) {
    frmPassword->ui.txtPassword->setText(QStringLiteral("ventagliorosso"));
    frmPassword->cmdOKClick();
    auto shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Warning);
    EXPECT_EQ(shown[0].text, QStringLiteral("Attenzione: password errata."));
    EXPECT_EQ(frmPassword->ui.txtPassword->text(), QString());
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmPassword"});

    frmPassword->ui.btnCambiaPassword->click();
    frmCambiaPassword->ui.txtPasswordOld->setText(QStringLiteral("ventagliorosso"));
    frmCambiaPassword->ui.txtPasswordNew->setText(QStringLiteral("nuova"));
    frmCambiaPassword->ui.txtConferma->setText(QStringLiteral("nuova"));
    frmCambiaPassword->ui.cmdOK->click();
    shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Plain);
    EXPECT_EQ(shown[0].text, QStringLiteral("Attenzione: vecchia password errata."));
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmCambiaPassword"});
    frmCambiaPassword->ui.cmdEsci->click();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmPassword"});
    EXPECT_TRUE(Untouched());
}

TEST_P(UnusableFolder, SettingsThatCannotBeWrittenBackAreReportedAndTheWindowsGoOn) {
    // Start window: the texts read (empty) are shown, the picture is not loaded.
    const QImage design = frmAvvio->ui.imgLogo->pixmap().toImage();
    frmPassword->Hide();
    frmAvvio->Show();
    ExpectSettingsReport("start window");
    EXPECT_EQ(frmAvvio->ui.titNomeArchivio->text(), QString());
    EXPECT_EQ(frmAvvio->ui.titSottotitolo->text(), QString());
    EXPECT_EQ(frmAvvio->ui.imgLogo->pixmap().toImage(), design);

    // Start-window settings: reported at showing and at Apply, which keeps the window open.
    frmAvvio->ui.cmdImpostazioni->click();
    frmMenuImpostazioni->ui.btnImpostaAvvio->click();
    ExpectSettingsReport("start-window settings, showing");
    frmImpostaAvvio->ui.txtNomeArchivio->setText(QStringLiteral("Album"));
    frmImpostaAvvio->ui.btnApplica->click();
    ExpectSettingsReport("start-window settings, Apply");
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaAvvio"});
    frmImpostaAvvio->ui.btnAnnulla->click();
    ExpectSettingsReport("start window, again");
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});

    // Field titles: the same.
    frmAvvio->ui.cmdImpostazioni->click();
    frmMenuImpostazioni->ui.btnImpostaCampi->click();
    ExpectSettingsReport("field titles, showing");
    frmImpostaCampi->Box(1)->setText(QStringLiteral("Titolo"));
    frmImpostaCampi->ui.btnApplica->click();
    ExpectSettingsReport("field titles, Apply");
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaCampi"});
    frmImpostaCampi->ui.btnAnnulla->click();
    ExpectSettingsReport("start window, once more");
    EXPECT_TRUE(Untouched());
}

TEST_P(UnusableFolder, TheArchiveWindowsFailEachTheirOwnWay) {
    Editor();
    ExpectSettingsReport("start window and record editor", 2);

    // Editor: save and browse report the access failure.
    TypeNewRecord(QStringLiteral("Nuova"));
    for (auto action : {&TfrmDatabase::cmdSalvaClick, &TfrmDatabase::cmdPrimoClick,
                        &TfrmDatabase::cmdAvantiClick}) {
        (frmDatabase->*action)();
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Error);
        EXPECT_EQ(shown[0].text, kAccessFailure);
        EXPECT_EQ(Editor().txtCampo01->text(), QStringLiteral("Nuova"));
        EXPECT_EQ(Editor().lblPosizione->text(), QString());
    }

    // Search: the settings report at showing, the plain access box at Cerca.
    Search([&](TfrmTrovaDatabase* w) {
        ExpectSettingsReport("search window");
        w->btnCercaClick();
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Plain);
        EXPECT_EQ(shown[0].text, kAccessFailure);
        EXPECT_TRUE(w->ui.panAvvio->isVisible());
    });

    // Flagged list and export load nothing, silently; the export itself is refused.
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) { EXPECT_TRUE(Lines(w->ui.lstRecords).isEmpty()); });
    Use<TfrmExpDatabase>([&](TfrmExpDatabase* w) {
        EXPECT_EQ(w->Grid()->rowCount(), 10);
        w->cmdEsportaClick();
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].kind, qv::MsgKind::Plain);
        EXPECT_EQ(dialogs.shown[1].text, kExportFailed);
        dialogs.shown.clear();
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());

    // Summary: silent, nothing listed.
    Summary([&](TfrmRiepilogo* w) {
        EXPECT_EQ(w->ui.lblTotCosti->text(), QStringLiteral("0"));
        EXPECT_EQ(w->ui.lblIntervallo->text(), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
    });
    // The start window, shown on the way to the criteria window and back, reports its own.
    ExpectSettingsReport("start window", 2);
    EXPECT_TRUE(Untouched());
}

INSTANTIATE_TEST_SUITE_P(Fault, UnusableFolder,
                         ::testing::Values(Obstacle::Missing, Obstacle::FileInItsPlace),
                         [](const ::testing::TestParamInfo<Obstacle>& info) {
                             return info.param == Obstacle::Missing ? "Missing" : "FileInItsPlace";
                         });

} // namespace

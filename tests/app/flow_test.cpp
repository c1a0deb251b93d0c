/*
 * Drives navigation between the program's windows through button clicks and close boxes, using the
 * global form pointers and the FormsTest fixture from the test support. Every transition must
 * leave exactly one main window visible and leave the terminated counter at zero. Only leaving the
 * start window or the password window ends the program. The fixture starts with the password
 * window showing, so AtStartWindow skips login by showing the start window and hiding the password
 * one.
 */
#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frmpassword.h"
#include "archive/frmdatabase.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"
#include "lists/frmmenuriepilogo.h"
#include "platform/dates.h"
#include "tests/support/fakes.h"

#include <functional>

using namespace qvtest;

namespace {

class WindowFlow : public FormsTest {
protected:
    // Logs in the way the user does not need to: straight to the start window.
    void AtStartWindow() {
        frmAvvio->Show();
        frmPassword->Hide();
        // Fails the test if anything other than the start window is visible after the swap.
        ASSERT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
    }
};

TEST_F(WindowFlow, AtStartOnlyThePasswordWindowIsVisibleAndDatesAreSet) {
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmPassword"});
    // The date and number formats are already in place when only the password window has appeared.
    EXPECT_EQ(qv::Formats().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(qv::Formats().DecimalSeparator, QLatin1Char(','));
}

TEST_F(WindowFlow, EachTransitionLeavesOneMainWindowVisible) {
    using Step = std::function<void()>;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QString expected;
    } cases[] = {
        {"editor", {[] { frmAvvio->ui.cmdDatabase->click(); }}, "TfrmDatabase"},
        {"editor exit",
         {[] { frmAvvio->ui.cmdDatabase->click(); }, [] { frmDatabase->ui.cmdEsci->click(); }},
         "TfrmAvvio"},
        {"editor close box",
         {[] { frmAvvio->ui.cmdDatabase->click(); }, [] { frmDatabase->close(); }},
         "TfrmAvvio"},
        {"criteria", {[] { frmAvvio->ui.cmdClienti->click(); }}, "TfrmMenuRiepilogo"},
        {"criteria exit",
         {[] { frmAvvio->ui.cmdClienti->click(); }, [] { frmMenuRiepilogo->ui.btnEsci->click(); }},
         "TfrmAvvio"},
        {"criteria close box",
         {[] { frmAvvio->ui.cmdClienti->click(); }, [] { frmMenuRiepilogo->close(); }},
         "TfrmAvvio"},
        {"menu", {[] { frmAvvio->ui.cmdImpostazioni->click(); }}, "TfrmMenuImpostazioni"},
        {"menu exit",
         {[] { frmAvvio->ui.cmdImpostazioni->click(); },
          [] { frmMenuImpostazioni->ui.imgEsci->click(); }},
         "TfrmAvvio"},
        {"menu close box",
         {[] { frmAvvio->ui.cmdImpostazioni->click(); }, [] { frmMenuImpostazioni->close(); }},
         "TfrmAvvio"},
        {"start settings",
         {[] { frmAvvio->ui.cmdImpostazioni->click(); },
          [] { frmMenuImpostazioni->ui.btnImpostaAvvio->click(); }},
         "TfrmImpostaAvvio"},
        {"field settings",
         {[] { frmAvvio->ui.cmdImpostazioni->click(); },
          [] { frmMenuImpostazioni->ui.btnImpostaCampi->click(); }},
         "TfrmImpostaCampi"},
        {"start settings cancel",
         {[] { frmAvvio->ui.cmdImpostazioni->click(); },
          [] { frmMenuImpostazioni->ui.btnImpostaAvvio->click(); },
          [] { frmImpostaAvvio->ui.btnAnnulla->click(); }},
         "TfrmAvvio"},
        {"field settings close box",
         {[] { frmAvvio->ui.cmdImpostazioni->click(); },
          [] { frmMenuImpostazioni->ui.btnImpostaCampi->click(); },
          [] { frmImpostaCampi->close(); }},
         "TfrmAvvio"},
        // The menu forgets the last choice: leaving it next time leads to the start window.
        {"menu again after a choice",
         {[] { frmAvvio->ui.cmdImpostazioni->click(); },
          [] { frmMenuImpostazioni->ui.btnImpostaAvvio->click(); },
          [] { frmImpostaAvvio->close(); }, [] { frmAvvio->ui.cmdImpostazioni->click(); },
          [] { frmMenuImpostazioni->close(); }},
         "TfrmAvvio"},
    };
    for (const Case& c : cases) {
        // The fixture is torn down and rebuilt for each case, so the windows and the terminated
        // count start fresh and one case's steps cannot leak into the next.
        TearDown();
        SetUp();
        AtStartWindow();
        // Steps run in order, and each acts on a global form that an earlier step has just shown.
        for (const Step& s : c.steps)
            s();
        EXPECT_EQ(VisibleWindows(), QStringList{c.expected}) << c.name;
        // None of these transitions may end the program.
        EXPECT_EQ(terminated, 0) << c.name;
    }
}

TEST_F(WindowFlow, TheProgramEndsFromTheStartWindowOrThePasswordWindow) {
    AtStartWindow();
    // The exit symbol and the close box each request termination once, so the count goes from 1 to
    // 2.
    frmAvvio->ui.imgEsci->click();
    EXPECT_EQ(terminated, 1);
    frmAvvio->close(); // the close box
    EXPECT_EQ(terminated, 2);

    // A rebuilt fixture resets the count to zero, which is why the password window's exit expects
    // 1.
    TearDown();
    SetUp();
    frmPassword->ui.cmdEsci->click();
    EXPECT_EQ(terminated, 1);
    // Ending from the password window also hides it, leaving nothing on screen.
    EXPECT_TRUE(VisibleWindows().isEmpty());
}

TEST_F(WindowFlow, PasswordWindowsIgnoreTheWindowManagersClose) {
    // The window manager's close request is refused on both password windows, so each stays
    // visible.
    frmPassword->close();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmPassword"});
    frmPassword->ui.btnCambiaPassword->click();
    frmCambiaPassword->close();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmCambiaPassword"});
}

} // namespace

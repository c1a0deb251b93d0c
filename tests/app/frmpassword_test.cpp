/*
 * Drives the login window against a password store written into the fixture's folder, using the
 * start window, the change-password window and the fake dialog recorder from the shared forms
 * fixture. Tests submit either through the OK handler directly or by typing and clicking. They
 * then check whether the start window alone is left visible, which messages were shown, and that
 * the store file is byte for byte what it was before. Table cases cover the typed forms that are
 * accepted and the malformed stores that are refused with a plain failure message instead of the
 * wrong-password warning.
 */
#include "app/crypt.h"
#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frmpassword.h"
#include "app/passwordstore.h"
#include "platform/inifile.h"
#include "tests/support/fakes.h"
#include "tests/support/messages.h"

#include <QApplication>
#include <QTest>

using namespace qvtest;

namespace {

// The warning for a wrong password; a missing store or an empty stored value produces it too.
const QString kWrong = QStringLiteral("Attenzione: password errata.");

class PasswordWindow : public FormsTest {
protected:
    // A store as the installation lays it out, holding the given stored value.
    void WriteStore(const QString& value) {
        // Writes a UTF-8 byte-order mark, then an [Accesso] section with one Valore key holding
        // the stored form.
        folder.write("unins000.dll", "\xEF\xBB\xBF[Accesso]\nValore=" + value.toUtf8() + "\n\n");
    }
    // Calls the OK handler directly, so it runs even when the OK button would be disabled.
    void Submit(const QString& typed) {
        frmPassword->ui.txtPassword->setText(typed);
        frmPassword->cmdOKClick();
    }
    bool LoggedIn() const { return frmAvvio->isVisible() && !frmPassword->isVisible(); }
};

TEST_F(PasswordWindow, DefaultPasswordInAnyCaseWithBlanksOpensTheStartWindow) {
    for (const char* typed :
         {"ventagliorosso", "VENTAGLIOROSSO", "VentaglioRosso", "  ventagliorosso \t"}) {
        // TearDown and SetUp rebuild the forms and the folder, so each typed form starts logged
        // out against a fresh store.
        TearDown();
        SetUp();
        WriteStore(qv::StoredFormOf(QStringLiteral("ventagliorosso")));
        // Read before submitting, so the last check can show that a successful login does not
        // rewrite the store.
        const QByteArray before = folder.read("unins000.dll");
        Submit(QString::fromLatin1(typed));
        EXPECT_TRUE(LoggedIn()) << typed;
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"}) << typed;
        EXPECT_TRUE(dialogs.shown.empty()) << typed;
        EXPECT_EQ(folder.read("unins000.dll"), before) << typed;
    }
}

TEST_F(PasswordWindow, WrongPasswordWarnsThenEmptiesTheBoxAndLeavesTheStoreAlone) {
    WriteStore(qv::StoredFormOf(QStringLiteral("ventagliorosso")));
    const QByteArray before = folder.read("unins000.dll");
    for (const char* typed : {"ventaglio", "ventagliorosso x", "x"}) {
        dialogs.shown.clear();
        // Typed key by key so the OK button enables as it would for a user; each round types into
        // the box that the previous warning emptied.
        QTest::keyClicks(frmPassword->ui.txtPassword, QString::fromLatin1(typed));
        ASSERT_TRUE(frmPassword->ui.cmdOK->isEnabled());
        frmPassword->ui.cmdOK->click();
        ASSERT_EQ(dialogs.shown.size(), 1u) << typed;
        EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Warning);
        EXPECT_EQ(dialogs.shown[0].text, kWrong);
        EXPECT_EQ(frmPassword->ui.txtPassword->text(), QString());
        EXPECT_FALSE(frmPassword->ui.cmdOK->isEnabled());
        EXPECT_EQ(frmPassword->focusWidget(), frmPassword->ui.txtPassword);
        EXPECT_TRUE(frmPassword->isVisible());
    }
    EXPECT_EQ(folder.read("unins000.dll"), before);
}

TEST_F(PasswordWindow, OnlyLettersAToZAreFolded) {
    // The store keeps "CAFFè": the accented letter was not upper-cased when it was set.
    WriteStore(qv::StoredFormOf(QStringLiteral("caffè")));
    // The first try fails with the warning, and the window still accepts the second try.
    Submit(QStringLiteral("CAFFÈ"));
    EXPECT_FALSE(LoggedIn());
    Submit(QStringLiteral("caffè"));
    EXPECT_TRUE(LoggedIn());
}

TEST_F(PasswordWindow, StoreProblems) {
    const QString stored = qv::StoredFormOf(QStringLiteral("ventagliorosso"));
    // store says whether a file is written at all, and an empty message means no dialog is
    // expected. A missing store or an empty value reads as a wrong password. A trailing lone digit
    // is dropped, and lower-case hexadecimal digits are accepted. A pair that is not two
    // hexadecimal digits fails with the plain login-failure message.
    struct Case {
        const char* name;
        bool store;
        QString value;
        bool loggedIn;
        QString message;
    } cases[] = {
        {"missing store", false, {}, false, kWrong},
        {"empty value", true, {}, false, kWrong},
        {"odd last digit ignored", true, stored + "7", true, {}},
        {"lower-case digits", true, stored.toLower(), true, {}},
        {"non-hexadecimal pair", true, stored.left(4) + "G1" + stored.mid(6), false, kLoginFailure},
        {"blank inside a pair", true, "5 " + stored.mid(2), false, kLoginFailure},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        dialogs.shown.clear();
        if (c.store)
            WriteStore(c.value);
        // When no store is written, this reads a missing file; the exists check below confirms the
        // submit did not create one.
        const QByteArray before = folder.read("unins000.dll");
        Submit(QStringLiteral("ventagliorosso"));
        EXPECT_EQ(LoggedIn(), c.loggedIn) << c.name;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.shown.empty()) << c.name;
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
            EXPECT_EQ(dialogs.shown[0].text, c.message) << c.name;
            // The wrong-password text comes as a warning, and any other message comes as a plain
            // one.
            EXPECT_EQ(dialogs.shown[0].kind,
                      c.message == kWrong ? qv::MsgKind::Warning : qv::MsgKind::Plain)
                << c.name;
        }
        if (c.message == kLoginFailure) { // the failure leaves the box as it was
            EXPECT_EQ(frmPassword->ui.txtPassword->text(), QStringLiteral("ventagliorosso"));
        }
        EXPECT_EQ(folder.exists("unins000.dll"), c.store) << c.name;
        EXPECT_EQ(folder.read("unins000.dll"), before) << c.name;
    }
}

TEST_F(PasswordWindow, OkFollowsTheTrimmedTextAndReturnSubmits) {
    WriteStore(qv::StoredFormOf(QStringLiteral("ventagliorosso")));
    QLineEdit* box = frmPassword->ui.txtPassword;
    EXPECT_FALSE(frmPassword->ui.cmdOK->isEnabled());
    // Three blanks trim to nothing, so OK stays disabled.
    QTest::keyClicks(box, QStringLiteral("   "));
    EXPECT_FALSE(frmPassword->ui.cmdOK->isEnabled());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown.empty()); // Return in a blank box does nothing
    box->clear();
    QTest::keyClicks(box, QStringLiteral("ventagliorosso"));
    EXPECT_TRUE(frmPassword->ui.cmdOK->isEnabled());
    // Once the box holds text, Return submits just like OK.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(LoggedIn());
    EXPECT_EQ(box->text(), QStringLiteral("ventagliorosso")); // the box keeps its text
}

TEST_F(PasswordWindow, FocusFrameFollowsTheBox) {
    // The window is activated and events are processed so the focus change reaches the box before
    // the frame is checked.
    frmPassword->activateWindow();
    frmPassword->ui.txtPassword->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(frmPassword->ui.effPassword->isVisible());
    frmPassword->ui.cmdEsci->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(frmPassword->ui.effPassword->isVisible());
}

// Opening the change-password window hides the login window. Leaving it with Esci brings the login
// window back with the box and lblMemory emptied and OK disabled.
TEST_F(PasswordWindow, ChangePasswordRoundTripEmptiesTheBox) {
    frmPassword->ui.txtPassword->setText(QStringLiteral("qualcosa"));
    frmPassword->ui.lblMemory->setText(QStringLiteral("scratch"));
    frmPassword->ui.btnCambiaPassword->click();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmCambiaPassword"});
    frmCambiaPassword->ui.cmdEsci->click();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmPassword"});
    EXPECT_EQ(frmPassword->ui.txtPassword->text(), QString());
    EXPECT_EQ(frmPassword->ui.lblMemory->text(), QString());
    EXPECT_FALSE(frmPassword->ui.cmdOK->isEnabled());
}

} // namespace

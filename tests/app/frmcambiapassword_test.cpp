/*
 * Tests the change-password window reached from the password window. It checks the old password
 * against the store file unins000.dll, whose [Accesso] Valore entry holds the TCrypt stored form,
 * and on success rewrites the whole file with the new password. A refusal shows one plain message,
 * clears chosen boxes, moves the focus and leaves the file byte for byte. Other tests cover when
 * OK is enabled, Return moving the focus round the boxes, and leaving with Esci.
 */
#include "app/crypt.h"
#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frmpassword.h"
#include "app/passwordstore.h"
#include "tests/support/fakes.h"
#include "tests/support/messages.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace qvtest;

namespace {

// Shown whenever the old password does not match, including when there is no store or no entry in
// it.
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
// Shown when the new password and its confirmation differ; a difference in case alone is enough.
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");

class ChangePassword : public FormsTest {
protected:
    // Every test begins with a store holding the stored form of the initial password.
    void SetUp() override {
        FormsTest::SetUp();
        WriteStore(qv::StoredFormOf(QStringLiteral("ventagliorosso")));
    }
    // Builds the exact bytes the window writes: a UTF-8 byte order mark, the [Accesso] section,
    // Valore with no blanks around '=', LF endings and a blank line closing the section.
    QByteArray Store(const QString& value) const {
        return "\xEF\xBB\xBF[Accesso]\nValore=" + value.toUtf8() + "\n\n";
    }
    void WriteStore(const QString& value) { folder.write("unins000.dll", Store(value)); }
    // From the password window, as the user gets there.
    void Open() {
        frmPassword->ui.btnCambiaPassword->click();
        ASSERT_EQ(VisibleWindows(), QStringList{"TfrmCambiaPassword"});
    }
    void Fill(const QString& old, const QString& fresh, const QString& confirm) {
        frmCambiaPassword->ui.txtPasswordOld->setText(old);
        frmCambiaPassword->ui.txtPasswordNew->setText(fresh);
        frmCambiaPassword->ui.txtConferma->setText(confirm);
    }
    // Calls cmdOKClick directly so the attempt runs even with OK disabled; success is read from
    // the start window becoming visible, and both windows are then put back so the next attempt
    // starts from the password window.
    bool LogsIn(const QString& typed) {
        // Cleared so messages from refused attempts do not pile up across calls.
        dialogs.shown.clear();
        frmPassword->ui.txtPassword->setText(typed);
        frmPassword->cmdOKClick();
        const bool in = frmAvvio->isVisible();
        frmAvvio->Hide();
        frmPassword->Show();
        return in;
    }
    QStringList Boxes() const {
        return {frmCambiaPassword->ui.txtPasswordOld->text(),
                frmCambiaPassword->ui.txtPasswordNew->text(),
                frmCambiaPassword->ui.txtConferma->text()};
    }
};

TEST_F(ChangePassword, CompletedChangeRewritesTheStoreAndOnlyTheNewPasswordOpens) {
    Open();
    // The old password matches despite mixed case and outer blanks, and a new password with outer
    // blanks matches a confirmation without them, so both comparisons use trimmed text.
    Fill(QStringLiteral("  VentaglioRosso\t"), QStringLiteral("  Gatto nero 7 "),
         QStringLiteral("Gatto nero 7"));
    ASSERT_TRUE(frmCambiaPassword->ui.cmdOK->isEnabled());
    QStringList visibleDuringMessage;
    // Records which windows are up when the message appears: the change window is still showing
    // then and closes only afterwards.
    dialogs.onMessage = [&](const ShownMessage&) { visibleDuringMessage = VisibleWindows(); };
    frmCambiaPassword->ui.cmdOK->click();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Plain);
    EXPECT_EQ(dialogs.shown[0].text, kPasswordChanged);
    EXPECT_EQ(visibleDuringMessage, QStringList{"TfrmCambiaPassword"});
    // Trimmed, upper-cased a-z only, scrambled, written whole.
    EXPECT_EQ(folder.read("unins000.dll"), Store(TCrypt::Encripta(QStringLiteral("GATTO NERO 7"))));
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmPassword"});
    EXPECT_EQ(frmPassword->ui.txtPassword->text(), QString());
    // The password window comes back empty, with OK disabled until something is typed.
    EXPECT_FALSE(frmPassword->ui.cmdOK->isEnabled());

    // The initial password no longer opens; the new one opens in any case and with outer blanks.
    EXPECT_FALSE(LogsIn(QStringLiteral("ventagliorosso")));
    for (const char* typed : {"gatto nero 7", "GATTO NERO 7", " GaTtO nErO 7  "})
        EXPECT_TRUE(LogsIn(QString::fromLatin1(typed))) << typed;
}

TEST_F(ChangePassword, OtherSectionsOfTheStoreSurviveTheRewrite) {
    // The store uses CR LF endings, blanks around '=', no byte order mark, and has a second
    // section.
    folder.write("unins000.dll", "[Accesso]\r\nValore = " +
                                     qv::StoredFormOf(QStringLiteral("ventagliorosso")).toUtf8() +
                                     "\r\n[Altro]\r\nchiave=valore\r\n");
    Open();
    Fill(QStringLiteral("ventagliorosso"), QStringLiteral("x"), QStringLiteral("x"));
    frmCambiaPassword->cmdOKClick();
    // The rewrite keeps [Altro] and its key but writes everything in the window's own format.
    EXPECT_EQ(folder.read("unins000.dll"),
              "\xEF\xBB\xBF[Accesso]\nValore=" + TCrypt::Encripta(QStringLiteral("X")).toUtf8() +
                  "\n\n[Altro]\nchiave=valore\n\n");
}

TEST_F(ChangePassword, RefusedChangesLeaveTheStoreByteForByte) {
    // 255 characters are accepted and 256 refused; the longest is tried after the loop.
    const QString longest(255, QLatin1Char('a'));
    const QString tooLong(256, QLatin1Char('a'));
    const QString euro = QStringLiteral("prezzo€");
    const QString notStorable =
        QStringLiteral("Attenzione: la nuova password non può essere memorizzata");
    struct Case {
        const char* name;
        bool store;
        QString value; // the stored value, when there is a store
        QString old, fresh, confirm;
        QString message; // the start of the one message shown
        QStringList boxesAfter;
        int focus; // 0 old, 1 new
    } cases[] = {
        {"wrong old password",
         true,
         {},
         "ventaglio",
         "nuova",
         "nuova",
         kOldWrong,
         {"", "nuova", "nuova"},
         0},
        {"confirmation differs in case",
         true,
         {},
         "ventagliorosso",
         "nuova",
         "Nuova",
         kNotConfirmed,
         {"ventagliorosso", "", ""},
         1},
        {"both wrong: only the old password is reported",
         true,
         {},
         "sbagliata",
         "nuova",
         "altra",
         kOldWrong,
         {"", "nuova", "altra"},
         0},
        {"a character the store cannot hold",
         true,
         {},
         "ventagliorosso",
         euro,
         euro,
         notStorable,
         {"ventagliorosso", "", ""},
         1},
        {"an emoji",
         true,
         {},
         "ventagliorosso",
         "ok\U0001F600",
         "ok\U0001F600",
         notStorable,
         {"ventagliorosso", "", ""},
         1},
        {"more than 255 characters",
         true,
         {},
         "ventagliorosso",
         tooLong,
         tooLong,
         notStorable,
         {"ventagliorosso", "", ""},
         1},
        {"no store",
         false,
         {},
         "ventagliorosso",
         "nuova",
         "nuova",
         kOldWrong,
         {"", "nuova", "nuova"},
         0},
        {"store without the entry",
         true,
         "",
         "ventagliorosso",
         "nuova",
         "nuova",
         kOldWrong,
         {"", "nuova", "nuova"},
         0},
        {"damaged store",
         true,
         "5G" + qv::StoredFormOf(QStringLiteral("ventagliorosso")).mid(2),
         "ventagliorosso",
         "nuova",
         "nuova",
         kChangeFailure,
         {"ventagliorosso", "nuova", "nuova"},
         -1},
    };
    // FormsTest::SetUp is used instead of this fixture's SetUp so no store is written yet; the
    // file is then removed and written only when the case asks for one.
    for (const Case& c : cases) {
        TearDown();
        FormsTest::SetUp();
        QFile::remove(folder.path("unins000.dll"));
        dialogs.shown.clear();
        // A null value, the default {}, means the normal store, while the empty string writes a
        // Valore entry with nothing in it.
        if (c.store)
            WriteStore(c.value.isNull() ? qv::StoredFormOf(QStringLiteral("ventagliorosso"))
                                        : c.value);
        // Compared with the file afterwards to show that the refusal wrote nothing.
        const QByteArray before = folder.read("unins000.dll");
        Open();
        // Activating the window makes the focus checks below meaningful.
        frmCambiaPassword->activateWindow();
        Fill(c.old, c.fresh, c.confirm);
        frmCambiaPassword->ui.cmdOK->click();

        ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Plain) << c.name;
        // startsWith is used because notStorable is only the opening of its message; the other
        // messages match whole.
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(c.message)) << c.name;
        EXPECT_EQ(Boxes(), c.boxesAfter) << c.name;
        // A focus of -1 marks the damaged store: its first pair "5G" is not hex, so the stored
        // form cannot be read, kChangeFailure is shown, every box stays as typed and no focus is
        // checked.
        if (c.focus >= 0) {
            QWidget* box = c.focus == 0 ? frmCambiaPassword->ui.txtPasswordOld
                                        : frmCambiaPassword->ui.txtPasswordNew;
            EXPECT_EQ(frmCambiaPassword->focusWidget(), box) << c.name;
        }
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmCambiaPassword"}) << c.name;
        // A refusal never creates a store that was missing.
        EXPECT_EQ(folder.exists("unins000.dll"), c.store) << c.name;
        EXPECT_EQ(folder.read("unins000.dll"), before) << c.name;
    }
    // The longest storable password is taken.
    WriteStore(qv::StoredFormOf(QStringLiteral("ventagliorosso")));
    // The window from the last case is still open, so the store is reset and the boxes are
    // refilled directly.
    dialogs.shown.clear();
    Fill(QStringLiteral("ventagliorosso"), longest, longest);
    frmCambiaPassword->cmdOKClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kPasswordChanged);
    EXPECT_TRUE(LogsIn(longest));
}

TEST_F(ChangePassword, OkNeedsThreeNonBlankBoxes) {
    Open();
    QPushButton* ok = frmCambiaPassword->ui.cmdOK;
    EXPECT_FALSE(ok->isEnabled());
    struct Case {
        QString old, fresh, confirm;
        bool enabled;
    } cases[] = {
        {"a", "b", "c", true},   {" ", "b", "c", false}, {"a", "\t", "c", false},
        {"a", "b", "  ", false}, {"", "", "", false},    {" a ", " b", "c ", true},
    };
    // OK is enabled only when all three boxes hold something besides blanks; text with outer
    // blanks still counts.
    for (const Case& c : cases) {
        Fill(c.old, c.fresh, c.confirm);
        EXPECT_EQ(ok->isEnabled(), c.enabled) << c.old.toStdString() << "|" << c.fresh.toStdString()
                                              << "|" << c.confirm.toStdString();
    }
    // Typing follows the same rule.
    Fill({}, QStringLiteral("b"), QStringLiteral("c"));
    // A single blank leaves the old box blank-only; adding a letter completes the three boxes.
    QTest::keyClicks(frmCambiaPassword->ui.txtPasswordOld, QStringLiteral(" "));
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(frmCambiaPassword->ui.txtPasswordOld, QStringLiteral("x"));
    EXPECT_TRUE(ok->isEnabled());
}

TEST_F(ChangePassword, ReturnCyclesTheFocusAndNeverSubmits) {
    Open();
    frmCambiaPassword->activateWindow();
    QApplication::processEvents();
    Fill(QStringLiteral("ventagliorosso"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    auto& ui = frmCambiaPassword->ui;
    // Each box is paired with the frame that is visible while that box has the focus.
    const std::vector<std::pair<QLineEdit*, QFrame*>> cycle = {
        {ui.txtPasswordOld, ui.effPasswordOld},
        {ui.txtPasswordNew, ui.effPasswordNew},
        {ui.txtConferma, ui.effConferma},
    };
    ASSERT_EQ(frmCambiaPassword->focusWidget(), ui.txtPasswordOld);
    // Six presses go round the three boxes twice; after each, the focus and the visible frame move
    // to the next box, wrapping from the confirmation back to the old password.
    for (int i = 0; i < 6; ++i) {
        const auto& [box, frame] = cycle[i % 3];
        const auto& [next, nextFrame] = cycle[(i + 1) % 3];
        EXPECT_TRUE(frame->isVisible()) << i;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(frmCambiaPassword->focusWidget(), next) << i;
        EXPECT_FALSE(frame->isVisible()) << i;
        EXPECT_TRUE(nextFrame->isVisible()) << i;
    }
    // Return never submits, even though the boxes hold a valid change.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmCambiaPassword"});
}

TEST_F(ChangePassword, ChiudiLeavesTheStoreAndTheNextShowingStartsEmpty) {
    const QByteArray before = folder.read("unins000.dll");
    Open();
    Fill(QStringLiteral("ventagliorosso"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    // Scratch text in lblMemory checks that the next showing clears the label as well.
    frmCambiaPassword->ui.lblMemory->setText(QStringLiteral("scratch"));
    frmCambiaPassword->ui.cmdEsci->click();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmPassword"});
    EXPECT_EQ(frmPassword->focusWidget(), frmPassword->ui.txtPassword);
    EXPECT_EQ(folder.read("unins000.dll"), before);
    EXPECT_TRUE(dialogs.shown.empty());

    // Reopening starts with empty boxes, OK disabled and the focus on the old-password box.
    Open();
    EXPECT_EQ(Boxes(), QStringList({"", "", ""}));
    EXPECT_EQ(frmCambiaPassword->ui.lblMemory->text(), QString());
    EXPECT_FALSE(frmCambiaPassword->ui.cmdOK->isEnabled());
    EXPECT_EQ(frmCambiaPassword->focusWidget(), frmCambiaPassword->ui.txtPasswordOld);
}

} // namespace

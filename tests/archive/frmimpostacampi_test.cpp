/*
 * Drives the field-titles settings window the way a user reaches it (start window, Impostazioni,
 * then the field-titles button) and checks what it shows, how its twenty boxes preview their
 * titles and pass focus, and what it writes to Archivio.ini. The FieldTitles fixture opens the
 * window and gives one-based access to box n, its title label and its focus frame. Most tests
 * compare the exact bytes of the settings file before and after an action, so a cancelled, refused
 * or failed apply must leave the file byte-for-byte as it was. Dialogs are not shown but recorded
 * in the fixture's dialogs list, which the tests count and inspect.
 */
#include "app/frmavvio.h"
#include "app/frmpassword.h"
#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"
#include "platform/gui/onelinebox.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace qvtest;

namespace {

// Every file the window writes starts with these bytes, even when the file it read had none (see
// the hand-edited case below).
const QByteArray kBom = "\xEF\xBB\xBF";
// Compared verbatim with the warning text, so any change to the message wording must be made here
// too.
const QString kNoTitle = QStringLiteral(
    "Attenzione: per salvare le impostazioni è necessario compilare il primo campo del database.");

// "Campo 01=" ... "Campo 20=" lines from field `from` on, with the given titles in front.
QByteArray TitleLines(const QStringList& titles, int from = 1) {
    QByteArray out;
    // Always runs up to Campo 20, and titles.value gives an empty string past the list's end, so
    // every key is written even when its title is empty; e.g. TitleLines({"Nominativo"}) yields
    // "Campo 01=Nominativo\n", then "Campo 02=\n" through "Campo 20=\n", with the number
    // zero-padded to two digits.
    for (int n = from; n <= 20; ++n)
        out += QStringLiteral("Campo %1=%2\n")
                   .arg(n, 2, 10, QLatin1Char('0'))
                   .arg(titles.value(n - 1))
                   .toUtf8();
    return out;
}

class FieldTitles : public FormsTest {
protected:
    // Opens the window through the start window and the settings menu, as a click-through by the
    // user would, rather than showing it directly.
    void Open() {
        frmAvvio->Show();
        frmPassword->Hide();
        frmAvvio->ui.cmdImpostazioni->click();
        frmMenuImpostazioni->ui.btnImpostaCampi->click();
        // Only the field-titles window may be visible here, so the menu must have hidden itself
        // after the button click.
        ASSERT_EQ(VisibleWindows(), QStringList{"TfrmImpostaCampi"});
        // Focus frames follow real focus changes, which need the window to be active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmImpostaCampi));
    }
    QLineEdit* Box(int n) const { return frmImpostaCampi->Box(n); }
    QString Title(int n) const { return frmImpostaCampi->Title(n)->text(); }
    // True only when frame n is visible and each of the other nineteen is hidden, which is how the
    // tests tell that the focus frame follows the focused box.
    bool FramedOnly(int n) const {
        for (int k = 1; k <= 20; ++k)
            if (frmImpostaCampi->Frame(k)->isVisible() != (k == n))
                return false;
        return true;
    }
};

// With no settings file, nothing is loaded: the archive name, every label and every box are empty,
// each box accepts 250 characters, and box 1 starts with the focus and the only frame.
TEST_F(FieldTitles, FirstVisitShowsEverythingEmptyWithTheFocusInBoxOne) {
    Open();
    EXPECT_EQ(frmImpostaCampi->ui.titNomeArchivio->text(), QString());
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(Title(n), QString()) << n;
        EXPECT_EQ(Box(n)->text(), QString()) << n;
        EXPECT_EQ(qv::MaxChars(Box(n)), 250) << n;
    }
    EXPECT_EQ(frmImpostaCampi->focusWidget(), Box(1));
    EXPECT_TRUE(FramedOnly(1));
}

TEST_F(FieldTitles, VisitShowsTheStoredTitlesAndDropsWhatWasNotApplied) {
    // The section header uses a capital C, and the second value contains " = ", which must come
    // back whole as the title.
    folder.write("Archivio.ini",
                 kBom + "[Database]\nNome Archivio=Rubrica\n\n[Nome Campi]\nCampo 01=Cognome\n"
                        "Campo 02=Nome = e altro\nCampo 20=Note finali\n\n");
    Open();
    EXPECT_EQ(frmImpostaCampi->ui.titNomeArchivio->text(), QStringLiteral("Rubrica"));
    EXPECT_EQ(Title(1), QStringLiteral("Cognome"));
    EXPECT_EQ(Box(2)->text(), QStringLiteral("Nome = e altro"));
    EXPECT_EQ(Title(20), QStringLiteral("Note finali"));
    EXPECT_EQ(Box(3)->text(), QString());

    // Snapshot of the file, so the cancel below can be checked to write nothing at all.
    const QByteArray before = folder.read("Archivio.ini");
    QTest::keyClicks(Box(1), QStringLiteral(" bis"));
    Box(5)->setText(QStringLiteral("Città"));
    frmImpostaCampi->ui.btnAnnulla->click();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
    EXPECT_EQ(folder.read("Archivio.ini"), before);

    // The start window is still shown, so the window is reopened with the two clicks alone; the
    // boxes must be reloaded from the file, dropping " bis" and "Città".
    frmAvvio->ui.cmdImpostazioni->click();
    frmMenuImpostazioni->ui.btnImpostaCampi->click();
    EXPECT_EQ(Box(1)->text(), QStringLiteral("Cognome"));
    EXPECT_EQ(Title(1), QStringLiteral("Cognome"));
    EXPECT_EQ(Box(5)->text(), QString());
}

// Each case types a padded title into box 1 and applies; the expected file holds the trimmed
// title, all twenty keys, and a section header whose spelling is kept from the file or, for a new
// section, written as "[Nome campi]".
TEST_F(FieldTitles, ApplyWritesAllTwentyTitlesKeepingTheSectionsName) {
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"section written with a capital C stays so",
         kBom + "[Database]\nNome Archivio=Rubrica\n\n[Nome Campi]\nCampo 01=Cognome\nCampo "
                "02=Nome\n\n",
         kBom + "[Database]\nNome Archivio=Rubrica\n\n[Nome Campi]\n" +
             TitleLines({"Nominativo", "Nome"}) + "\n"},
        {"a file without titles gets a new section", kBom + "[Database]\nNome Archivio=Rubrica\n\n",
         kBom + "[Database]\nNome Archivio=Rubrica\n\n[Nome campi]\n" + TitleLines({"Nominativo"}) +
             "\n"},
        {"no file at all", QByteArray(),
         kBom + "[Nome campi]\n" + TitleLines({"Nominativo"}) + "\n"},
        {"hand-edited lower-case header and key",
         "[nome campi]\ncampo 01 = Vecchio\nCampo 02=Nome\n",
         kBom + "[nome campi]\n" + TitleLines({"Nominativo", "Nome"}) + "\n"},
    };
    // TearDown and SetUp rebuild the forms between cases, and the file is removed first so that a
    // case with an empty before really starts without one.
    for (const Case& c : cases) {
        TearDown();
        QFile::remove(folder.path("Archivio.ini"));
        SetUp();
        if (!c.before.isEmpty())
            folder.write("Archivio.ini", c.before);
        Open();
        Box(1)->setText(QStringLiteral("  Nominativo\t"));
        frmImpostaCampi->ui.btnApplica->click();
        // A successful apply shows no dialog and returns to the start window.
        EXPECT_TRUE(dialogs.shown.empty()) << c.name;
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"}) << c.name;
        EXPECT_EQ(folder.read("Archivio.ini"), c.after) << c.name;
    }
}

// Typing fires key releases, and each release copies the trimmed box text into that box's own
// label only, leaving its neighbours empty.
TEST_F(FieldTitles, LabelPreviewsTheTrimmedTitleOnKeyRelease) {
    Open();
    Box(3)->setFocus();
    QTest::keyClicks(Box(3), QStringLiteral("  Data di nascita  "));
    EXPECT_EQ(Title(3), QStringLiteral("Data di nascita"));
    EXPECT_EQ(Title(2), QString());
    EXPECT_EQ(Title(4), QString());

    // Text that arrives without a key (pasted with the mouse) shows at the next key release,
    // and is stored all the same.
    Box(7)->setText(QStringLiteral(" Indirizzo "));
    EXPECT_EQ(Title(7), QString());
    const QString longTitle(250, QLatin1Char('x'));
    Box(8)->setText(longTitle + QStringLiteral("yyy")); // the box keeps 250 characters
    // A bare Shift press in box 7 is enough to refresh its label from the text set earlier without
    // keys.
    QTest::keyClick(Box(7), Qt::Key_Shift);
    EXPECT_EQ(Title(7), QStringLiteral("Indirizzo"));

    Box(1)->setText(QStringLiteral("Nome"));
    frmImpostaCampi->ui.btnApplica->click();
    // Zero-based, so titles[2] is field 3 and titles[7] is field 8; field 8 is stored as the first
    // 250 characters of what was set.
    QStringList titles(20);
    titles[0] = QStringLiteral("Nome");
    titles[2] = QStringLiteral("Data di nascita");
    titles[6] = QStringLiteral("Indirizzo");
    titles[7] = longTitle;
    // No file existed before, so the apply writes only the titles section.
    EXPECT_EQ(folder.read("Archivio.ini"), kBom + "[Nome campi]\n" + TitleLines(titles) + "\n");
}

// The cases cover the first step, two steps in the middle of the boxes and the wrap from box 20
// back to box 1; in each case the frame must move together with the focus.
TEST_F(FieldTitles, ReturnWalksTheBoxesInARing) {
    Open();
    const struct { int from, to; } cases[] = {{1, 2}, {13, 14}, {14, 15}, {19, 20}, {20, 1}};
    for (const auto& c : cases) {
        Box(c.from)->setFocus();
        ASSERT_TRUE(FramedOnly(c.from)) << c.from;
        QTest::keyClick(Box(c.from), Qt::Key_Return);
        EXPECT_EQ(frmImpostaCampi->focusWidget(), Box(c.to)) << c.from;
        EXPECT_TRUE(FramedOnly(c.to)) << c.from;
    }
    // Return never submits, not even with every box filled.
    for (int n = 1; n <= 20; ++n)
        Box(n)->setText(QStringLiteral("T%1").arg(n));
    // Enter on the last box behaves like Return: it wraps the focus to box 1 and leaves the window
    // open instead of applying.
    QTest::keyClick(Box(20), Qt::Key_Enter);
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaCampi"});
    EXPECT_EQ(frmImpostaCampi->focusWidget(), Box(1));
}

TEST_F(FieldTitles, BlankFirstTitleIsRefused) {
    folder.write("Archivio.ini", kBom + "[Nome Campi]\nCampo 01=Cognome\n\n");
    // An empty string, spaces only, and a tab followed by a space all count as blank once trimmed.
    for (const char* first : {"", "    ", "\t "}) {
        // Cleared on each round so that the size check below counts only this round's warning.
        dialogs.shown.clear();
        Open();
        Box(1)->setText(QString::fromLatin1(first));
        Box(2)->setText(QStringLiteral("Nome"));
        Box(9)->setFocus();
        const QByteArray before = folder.read("Archivio.ini");
        frmImpostaCampi->ui.btnApplica->click();
        ASSERT_EQ(dialogs.shown.size(), 1u) << first;
        EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Warning);
        EXPECT_EQ(dialogs.shown[0].text, kNoTitle);
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaCampi"}) << first;
        // The focus is sent back to box 1 even though box 9 held it when Applica was clicked.
        EXPECT_EQ(frmImpostaCampi->focusWidget(), Box(1)) << first;
        EXPECT_EQ(folder.read("Archivio.ini"), before) << first;
        // Closed so that the next round's Open starts from a hidden window.
        frmImpostaCampi->close();
    }
}

TEST_F(FieldTitles, SettingsFileThatCannotBeWrittenKeepsTheWindowOpen) {
    Open();
    // Replacing the file with a directory of the same name makes the write fail.
    ASSERT_TRUE(QFile::remove(folder.path("Archivio.ini")));
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("Archivio.ini")));
    Box(1)->setText(QStringLiteral("Cognome"));
    frmImpostaCampi->ui.btnApplica->click();
    // The failure is reported with exactly one plain message, and the window stays open with the
    // typed title still in box 1.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Plain);
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaCampi"});
    EXPECT_EQ(Box(1)->text(), QStringLiteral("Cognome"));
}

TEST_F(FieldTitles, StatusStripHints) {
    Open();
    const auto& ui = frmImpostaCampi->ui;
    QLabel* strip = ui.panInfo;
    EXPECT_EQ(strip->text(), QStringLiteral("Pronto per salvare le impostazioni..."));
    // Each button is paired with the text the strip must show while the pointer is over it.
    const ExpectedHint hints[] = {
        {ui.btnApplica, "Applica le impostazioni e chiudi questa schermata."},
        {ui.btnAnnulla, "Esci senza salvare le impostazioni."},
    };
    // The form itself, its containers, backgrounds, shapes and the archive-name label are handed
    // to ExpectHintsClearedOver together with the hints.
    QWidget* clearers[] = {frmImpostaCampi, ui.panContainer,    ui.shpContainer, ui.bkgInfo01,
                           ui.bkgTitolo,    ui.titNomeArchivio, ui.shpSezione01, ui.bkgInfo02,
                           ui.bkgInfo03,    ui.shpAnnulla,      ui.shpApplica};
    ExpectHintsClearedOver(strip, hints, clearers);
    // Boxes, labels, pictures and instructions have no hint and leave the strip alone.
    PointerEnters(ui.btnAnnulla);
    for (QWidget* quiet :
         {static_cast<QWidget*>(Box(4)), static_cast<QWidget*>(ui.titCampo04),
          static_cast<QWidget*>(ui.icoFaldoni), static_cast<QWidget*>(ui.lblIstr07)}) {
        PointerEnters(quiet);
        PointerMoves(quiet);
    }
    EXPECT_EQ(strip->text(), QStringLiteral("Esci senza salvare le impostazioni."));
}

} // namespace

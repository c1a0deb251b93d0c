/*
 * Tests the record editor beyond browsing. The tests cover how showing it reads the archive name
 * and field titles from Archivio.ini, the length limits of its boxes, New, and Save's checks and
 * writes on Database.pro. They also cover keyboard movement between boxes, the layout it shares
 * with the field-titles window, the focus frames, the keys of the date box and the hint strip. The
 * list helpers give widgets in record order, so index i is field i+1 for the twenty field boxes.
 * The fixture leaves and re-enters the editor through the start window, so each return runs the
 * editor's show code again.
 */
#include "tests/archive/frmdatabase_fixture.h"

#include "archive/frmcalendario.h"
#include "archive/frmimpostacampi.h"
#include "platform/gui/onelinebox.h"

#include <QFile>
#include <QPointer>
#include <QTest>

using namespace qvtest;
using F = qv::TScheda::FieldId;

namespace {

// Information shown when Save overwrites the record at the shown position, as against kInserted
// for an append.
const QString kChanged =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The strip's design text, which it holds until a hovered control or the background changes it.
const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");

// Twenty field boxes, then the code, date and note at indices 20, 21 and 22; the length, Return
// and frame tests depend on this order.
QList<QLineEdit*> Edits(Ui::TfrmDatabase& u) {
    return {u.txtCampo01, u.txtCampo02, u.txtCampo03, u.txtCampo04, u.txtCampo05, u.txtCampo06,
            u.txtCampo07, u.txtCampo08, u.txtCampo09, u.txtCampo10, u.txtCampo11, u.txtCampo12,
            u.txtCampo13, u.txtCampo14, u.txtCampo15, u.txtCampo16, u.txtCampo17, u.txtCampo18,
            u.txtCampo19, u.txtCampo20, u.txtCodice,  u.txtData,    u.txtNote};
}

QList<QLabel*> Titles(Ui::TfrmDatabase& u) {
    return {u.titCampo01, u.titCampo02, u.titCampo03, u.titCampo04, u.titCampo05,
            u.titCampo06, u.titCampo07, u.titCampo08, u.titCampo09, u.titCampo10,
            u.titCampo11, u.titCampo12, u.titCampo13, u.titCampo14, u.titCampo15,
            u.titCampo16, u.titCampo17, u.titCampo18, u.titCampo19, u.titCampo20};
}

// File names first, then their descriptions, the same order as File01 to Desc03 in the store test.
QList<QLabel*> Attachments(Ui::TfrmDatabase& u) {
    return {u.lblFile01, u.lblFile02, u.lblFile03, u.lblDesc01, u.lblDesc02, u.lblDesc03};
}

class Editor : public EditorTest {
protected:
    // Leaves the editor for the start window and comes back, as the user does.
    void Reopen() {
        // Esci must leave only the start window visible, and its Database button must bring back
        // only the editor.
        ui().cmdEsci->click();
        ASSERT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
        frmAvvio->ui.cmdDatabase->click();
        ASSERT_EQ(VisibleWindows(), QStringList{"TfrmDatabase"});
    }

    // Puts something into every part of the record on screen.
    void Scribble() {
        for (QLineEdit* e : Edits(ui()))
            e->setText("x");
        ui().chkSegnala->setChecked(true);
        for (QLabel* l : Attachments(ui()))
            l->setText("/tmp/a");
        // A position too, so the new-record check can show that it is cleared.
        ui().lblPosizione->setText("7");
    }

    // The state after a show or New: every box and attachment empty, the box unchecked, no
    // position and focus on field 1.
    void ExpectNewRecordState() {
        for (QLineEdit* e : Edits(ui()))
            EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
        EXPECT_FALSE(ui().chkSegnala->isChecked());
        for (QLabel* l : Attachments(ui()))
            EXPECT_EQ(l->text(), QString()) << l->objectName().toStdString();
        EXPECT_EQ(ui().lblPosizione->text(), QString());
        EXPECT_EQ(frmDatabase->focusWidget(), ui().txtCampo01);
    }
};

TEST_F(Editor, ShowReadsTheNameAndTitlesAndStartsANewRecord) {
    // Titles written by the field-titles window go under "Nome campi"; the editor asks for
    // "Nome Campi". Missing titles replace the design text with nothing.
    folder.write("Archivio.ini", "\xEF\xBB\xBF[Database]\nNome Archivio=Biblioteca\n\n"
                                 "[Nome campi]\nCampo 01=Titolo\nCampo 02=Autore = nome\n"
                                 "Campo 20=Ultimo\n\n");
    // The screen is dirtied first to show that a show resets it.
    Scribble();
    Reopen();
    EXPECT_EQ(ui().titNomeArchivio->text(), QStringLiteral("Biblioteca"));
    const QList<QLabel*> titles = Titles(ui());
    EXPECT_EQ(titles[0]->text(), QStringLiteral("Titolo"));
    // The value keeps everything after the first '=', so a title may itself hold " = ".
    EXPECT_EQ(titles[1]->text(), QStringLiteral("Autore = nome"));
    // Titles 3 to 19 are not in the file.
    for (int i = 2; i < 19; ++i)
        EXPECT_EQ(titles[i]->text(), QString()) << i + 1;
    EXPECT_EQ(titles[19]->text(), QStringLiteral("Ultimo"));
    ExpectNewRecordState();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(folder.exists("Database.pro")); // showing never touches the archive

    // Every show reads the file afresh.
    folder.write("Archivio.ini",
                 "[Database]\nNome Archivio=Altro\n[Nome Campi]\nCampo 05=Cinque\n");
    Reopen();
    EXPECT_EQ(ui().titNomeArchivio->text(), QStringLiteral("Altro"));
    // Field 1's title is now empty because the new file has none for it; the earlier title does
    // not survive.
    EXPECT_EQ(titles[0]->text(), QString());
    EXPECT_EQ(titles[4]->text(), QStringLiteral("Cinque"));
}

TEST_F(Editor, ShowWithoutSettingsFileLeavesTitlesEmptyAndCreatesIt) {
    Reopen();
    EXPECT_EQ(ui().titNomeArchivio->text(), QString());
    for (QLabel* t : Titles(ui()))
        EXPECT_EQ(t->text(), QString());
    // With no settings file, showing creates one holding only the three leading bytes the first
    // test writes before its sections.
    EXPECT_EQ(folder.read("Archivio.ini"), QByteArray("\xEF\xBB\xBF"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Editor, UnreadableSettingsReachTheDefaultErrorReportAndTheScreenStays) {
    Scribble();
    ui().cmdEsci->click();
    QFile::remove(folder.path("Archivio.ini"));
    // A folder stands where the settings file was, so reading it fails.
    ASSERT_TRUE(QDir().mkpath(folder.path("Archivio.ini")));
    // The start window is hidden and the messages cleared, so the one message counted comes from
    // this Show alone.
    frmAvvio->Hide();
    dialogs.shown.clear();
    frmDatabase->Show();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // A Plain message, not one of the editor's Error reports.
    EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Plain);
    EXPECT_TRUE(frmDatabase->isVisible());
    // The handler stopped before the new-record state.
    EXPECT_EQ(ui().txtCampo01->text(), QStringLiteral("x"));
    EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("7"));
}

TEST_F(Editor, BoxesTakeNoMoreThanTheirRecordFields) {
    const QList<QLineEdit*> edits = Edits(ui());
    for (int i = 0; i < edits.size(); ++i) {
        // Limits by index: fields 1 to 12 take 50, fields 13 to 20 take 250, the code 50, the date
        // 10 and the note 250. For example, i = 12 is field 13 and expects 250.
        const int expected = i < 12 ? 50 : i < 20 ? 250 : i == 20 ? 50 : i == 21 ? 10 : 250;
        EXPECT_EQ(qv::MaxChars(edits[i]), expected) << edits[i]->objectName().toStdString();
        // Only the date box is read-only; its text changes through the picker or through Delete
        // and Backspace.
        EXPECT_EQ(edits[i]->isReadOnly(), edits[i] == ui().txtData);
    }
    // Typing beyond the limit is refused.
    ui().txtCampo01->setFocus();
    // Sixty key presses into a 50-character box leave exactly 50 characters.
    QTest::keyClicks(ui().txtCampo01, QString(60, QLatin1Char('a')));
    EXPECT_EQ(ui().txtCampo01->text().size(), 50);
}

TEST_F(Editor, NewDiscardsEverythingWithoutAsking) {
    folder.write("Archivio.ini", "[Database]\nNome Archivio=Biblioteca\n");
    Reopen();
    // Changed after the reopen, so a New that reread the settings would show "Cambiato".
    folder.write("Archivio.ini", "[Database]\nNome Archivio=Cambiato\n");
    Scribble();
    ui().txtNote->setFocus();
    ui().cmdNuovo->click();
    ExpectNewRecordState();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(ui().titNomeArchivio->text(), QStringLiteral("Biblioteca")); // not reread
    EXPECT_EQ(ui().panInfo->text(), kReady);
}

TEST_F(Editor, SaveChecksFieldOneThenCodeThenDate) {
    const QString w1 = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario compilare il primo campo del database.");
    const QString w2 =
        QStringLiteral("Attenzione: per salvare la scheda è necessario compilare il campo Codice.");
    const QString w3 =
        QStringLiteral("Attenzione: per salvare la scheda è necessario compilare il campo Data.");
    // Each row fails at least one check. Blanks and a tab count as empty. Only the first failing
    // check in the order field 1, code, date is reported; the first row fails all three but shows
    // only w1.
    struct Case {
        const char* campo01;
        const char* codice;
        const char* data;
        QString warning;
        QLineEdit* Ui::TfrmDatabase::*focus;
    } cases[] = {
        {"   ", "", "", w1, &Ui::TfrmDatabase::txtCampo01},
        {"", "C1", "05/03/2024", w1, &Ui::TfrmDatabase::txtCampo01},
        {"\t", "C1", "05/03/2024", w1, &Ui::TfrmDatabase::txtCampo01},
        {"Titolo", "", "", w2, &Ui::TfrmDatabase::txtCodice},
        {"Titolo", "  ", "05/03/2024", w2, &Ui::TfrmDatabase::txtCodice},
        {"Titolo", "C1", "", w3, &Ui::TfrmDatabase::txtData},
        {"Titolo", "C1", " ", w3, &Ui::TfrmDatabase::txtData},
    };
    for (const Case& c : cases) {
        ui().txtCampo01->setText(c.campo01);
        ui().txtCodice->setText(c.codice);
        ui().txtData->setText(c.data);
        ui().txtNote->setFocus();
        ui().cmdSalva->click();
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << c.campo01 << "|" << c.codice;
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Warning);
        EXPECT_EQ(shown[0].text, c.warning);
        // Focus goes to the box that failed.
        EXPECT_EQ(frmDatabase->focusWidget(), ui().*c.focus);
        // A failed check neither creates the archive nor sets a position.
        EXPECT_FALSE(folder.exists("Database.pro"));
        EXPECT_EQ(ui().lblPosizione->text(), QString());
    }
}

TEST_F(Editor, FirstSaveCreatesTheArchiveAndASecondSaveOverwritesIt) {
    // Empty position: Save appends and shows the new position 1.
    FillRequired("Primo");
    ui().txtCampo05->setFocus();
    ui().cmdSalva->click();
    auto shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Information);
    EXPECT_EQ(shown[0].text, kInserted);
    EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(frmDatabase->focusWidget(), ui().txtCampo05); // saving does not move the focus
    ASSERT_EQ(Stored().size(), 1u);

    // The position is now 1, so the second Save overwrites that record rather than adding one.
    ui().txtCampo01->setText("Primo, corretto");
    ui().cmdSalva->click();
    shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Information);
    EXPECT_EQ(shown[0].text, kChanged);
    EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("1"));
    const auto records = Stored();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Field(F::Campo01), QStringLiteral("Primo, corretto"));
    // The file is still exactly one record long.
    EXPECT_EQ(folder.read("Database.pro").size(), qv::TScheda::kSize);
}

TEST_F(Editor, SaveAppendsAfterTheLastWholeRecordAndOverwritesTheOneShown) {
    // Two records and the start of an unfinished third.
    WriteArchive({Record("Uno"), Record("Due")}, QByteArray(100, 'z'));
    FillRequired("Tre");
    ui().cmdSalva->click();
    // The 100 trailing bytes do not count as a record. The new one is written at index 2, shown as
    // position 3, over the partial bytes, so the file becomes exactly three records.
    EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(folder.read("Database.pro").size(), 3 * qv::TScheda::kSize);

    // A position with blanks reads as 1; Save overwrites record 1 and shows the trimmed position.
    ui().lblPosizione->setText(" 1 ");
    ui().txtCampo01->setText("Uno bis");
    ui().cmdSalva->click();
    EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("1"));
    const auto records = Stored();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Field(F::Campo01), QStringLiteral("Uno bis"));
    EXPECT_EQ(records[1].Field(F::Campo01), QStringLiteral("Due"));
    EXPECT_EQ(records[2].Field(F::Campo01), QStringLiteral("Tre"));
}

TEST_F(Editor, StoresEveryBoxTrimmedWhileTheScreenKeepsWhatWasTyped) {
    const QList<QLineEdit*> edits = Edits(ui());
    // Each field gets leading blanks and a trailing tab.
    for (int i = 0; i < 20; ++i)
        edits[i]->setText(QStringLiteral("  campo %1\t").arg(i + 1));
    ui().txtCodice->setText(" COD ");
    ui().txtData->setText(" 05/03/24 ");
    ui().txtNote->setText("  una nota  ");
    const QList<QLabel*> att = Attachments(ui());
    for (int i = 0; i < 6; ++i)
        att[i]->setText(QStringLiteral(" allegato %1 ").arg(i + 1));
    ui().cmdSalva->click();

    const auto records = Stored();
    ASSERT_EQ(records.size(), 1u);
    const qv::TScheda& r = records[0];
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(r.Field(qv::TScheda::Campo(i + 1)), QStringLiteral("campo %1").arg(i + 1));
    const F order[] = {F::File01, F::File02, F::File03, F::Desc01, F::Desc02, F::Desc03};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.Field(order[i]), QStringLiteral("allegato %1").arg(i + 1));
    EXPECT_EQ(r.Field(F::Codice), QStringLiteral("COD"));
    // Stored as typed apart from the blanks; the two-digit year is accepted.
    EXPECT_EQ(r.Field(F::Data), QStringLiteral("05/03/24"));
    EXPECT_EQ(r.Field(F::Note), QStringLiteral("una nota"));
    // The length bytes say no blank was stored.
    EXPECT_EQ(static_cast<int>(r.Bytes()[qv::TScheda::Offset(F::Codice)]), 3);
    // "campo 1" is 7 characters, the length byte after trimming.
    EXPECT_EQ(static_cast<int>(r.Bytes()[qv::TScheda::Offset(F::Campo01)]), 7);

    // The screen keeps the untrimmed text, tab included; only the stored copy is trimmed.
    EXPECT_EQ(edits[0]->text(), QStringLiteral("  campo 1\t"));
    EXPECT_EQ(ui().txtCodice->text(), QStringLiteral(" COD "));
    EXPECT_EQ(ui().txtNote->text(), QStringLiteral("  una nota  "));
    EXPECT_EQ(att[0]->text(), QStringLiteral(" allegato 1 "));
}

TEST_F(Editor, TheFlagIsStoredAsSiOrNo) {
    for (bool flagged : {true, false}) {
        // New before each pass clears the position, so the second Save appends rather than
        // overwriting the first record.
        ui().cmdNuovo->click();
        FillRequired();
        ui().chkSegnala->setChecked(flagged);
        ui().cmdSalva->click();
        const auto records = Stored();
        ASSERT_FALSE(records.empty());
        const qv::TScheda& r = records.back();
        // The raw three bytes at the flag's offset are compared, so the stored encoding is pinned
        // and not just the text Field decodes.
        const char* expected = flagged ? "\x02\x53\xEC" : "\x02\x4E\x6F";
        EXPECT_EQ(QByteArray(r.Bytes() + qv::TScheda::Offset(F::Segnala), 3),
                  QByteArray(expected, 3));
        EXPECT_EQ(r.Field(F::Segnala), flagged ? QStringLiteral("Sì") : QStringLiteral("No"));
    }
}

TEST_F(Editor, AFailedSaveReportsAndTheNextGoodSaveStillAppends) {
    WriteArchive({Record("Uno")});
    const QByteArray before = folder.read("Database.pro");
    // The good archive is moved aside and the path blocked, so the first Save cannot open it.
    QFile::rename(folder.path("Database.pro"), folder.path("saved"));
    BlockArchive();
    // Blanks around field 1, so the screen can be seen to keep them after the report.
    FillRequired("  Nuovo  ");
    ui().txtCampo03->setFocus();
    ui().cmdSalva->click();
    auto shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Error);
    EXPECT_EQ(shown[0].text, kAccessFailure);
    // The position stays empty, so the retry below still appends.
    EXPECT_EQ(ui().lblPosizione->text(), QString());
    EXPECT_EQ(ui().txtCampo01->text(), QStringLiteral("  Nuovo  "));
    EXPECT_EQ(frmDatabase->focusWidget(), ui().txtCampo03);

    UnblockArchive();
    // The file is put back and the same screen is saved again.
    QFile::rename(folder.path("saved"), folder.path("Database.pro"));
    ui().cmdSalva->click();
    shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, kInserted);
    EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("2"));
    const auto records = Stored();
    ASSERT_EQ(records.size(), 2u);
    // The first record is byte-identical to before, so the failed attempt wrote nothing.
    EXPECT_EQ(QByteArray(records[0].Bytes(), qv::TScheda::kSize), before);
    EXPECT_EQ(records[1].Field(F::Campo01), QStringLiteral("Nuovo"));
}

TEST_F(Editor, AnOverwriteThatCannotHappenIsReportedAndKeepsThePosition) {
    struct Case {
        const char* name;
        const char* position;
        bool blocked;
    } cases[] = {
        {"archive unreachable", "1", true},
        {"record beyond the end", "5", false},
        {"position not a number", "x", false},
    };
    for (const Case& c : cases) {
        // The fixture is restarted between rows so no row sees another's screen.
        TearDown();
        SetUp();
        WriteArchive({Record("Uno")});
        const QByteArray before = folder.read("Database.pro");
        if (c.blocked) {
            // The file is removed before blocking, because a folder cannot be made where a file
            // stands.
            QFile::remove(folder.path("Database.pro"));
            BlockArchive();
        }
        FillRequired();
        // Position 5 lies past the single record and "x" is not a number; both are refused like
        // the blocked archive.
        ui().lblPosizione->setText(c.position);
        ui().cmdSalva->click();
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Error) << c.name;
        EXPECT_EQ(shown[0].text, kAccessFailure) << c.name;
        // The position text is left as it was typed.
        EXPECT_EQ(ui().lblPosizione->text(), QString::fromLatin1(c.position)) << c.name;
        if (c.blocked)
            UnblockArchive();
        else
            EXPECT_EQ(folder.read("Database.pro"), before) << c.name;
    }
}

TEST_F(Editor, ReturnWalksTheBoxesAndTabFollowsTheTabOrder) {
    const QList<QLineEdit*> e = Edits(ui());
    // Return: 01..20, code, date; the note wraps round to field 1.
    for (int i = 0; i < 21; ++i) {
        e[i]->setFocus();
        QTest::keyClick(e[i], Qt::Key_Return);
        EXPECT_EQ(frmDatabase->focusWidget(), e[i + 1]) << e[i]->objectName().toStdString();
    }
    ui().txtNote->setFocus();
    // Enter from the keypad acts as Return.
    QTest::keyClick(ui().txtNote, Qt::Key_Enter);
    EXPECT_EQ(frmDatabase->focusWidget(), ui().txtCampo01);
    // Other keys stay in the box.
    QTest::keyClick(ui().txtCampo01, Qt::Key_A);
    EXPECT_EQ(frmDatabase->focusWidget(), ui().txtCampo01);
    // Ordinary keys are not swallowed: 'a' lands in the box.
    EXPECT_EQ(ui().txtCampo01->text(), QStringLiteral("a"));

    QStringList order;
    ui().txtCampo01->setFocus();
    // 24 presses record 24 widgets, the 23 boxes and the check box, so a wrong order or a stray
    // stop would show.
    for (int i = 0; i < 24; ++i) {
        order << frmDatabase->focusWidget()->objectName();
        QTest::keyClick(frmDatabase->focusWidget(), Qt::Key_Tab);
    }
    QStringList expected;
    for (int i = 1; i <= 14; ++i)
        expected << QStringLiteral("txtCampo%1").arg(i, 2, 10, QLatin1Char('0'));
    // The check box sits between fields 14 and 15 in tab order.
    expected << "chkSegnala";
    for (int i = 15; i <= 20; ++i)
        expected << QStringLiteral("txtCampo%1").arg(i, 2, 10, QLatin1Char('0'));
    expected << "txtCodice"
             << "txtData"
             << "txtNote";
    EXPECT_EQ(order.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_TRUE(dialogs.shown.empty());
}

// The field-titles window previews every title where the editor shows it: the twenty boxes
// stand at the places of its table, each under a title label of the same place, width and
// font, in both windows alike.
TEST_F(Editor, BoxesAndTitlesStandWhereTheFieldTitlesWindowShowsThem) {
    struct Place {
        int x, y, width;
    };
    // Panel coordinates of each field box: x, y and width, with the box 22 high and its title 22
    // above it and 20 high. For example, field 7 is the box at (28, 266), 378 by 22, with its
    // title at (28, 244), 378 by 20.
    const Place table[20] = {{144, 158, 262}, {424, 158, 262}, {704, 158, 262}, {144, 212, 262},
                             {424, 212, 262}, {704, 212, 262}, {28, 266, 378},  {424, 266, 262},
                             {704, 266, 262}, {28, 320, 378},  {424, 320, 262}, {704, 320, 262},
                             {28, 374, 378},  {424, 374, 414}, {92, 446, 378},  {488, 446, 478},
                             {28, 500, 442},  {488, 500, 478}, {28, 554, 442},  {488, 554, 478}};
    // Places inside the centred panel, which both windows size alike.
    const auto inPanel = [](QWidget* w) {
        // Mapping to panContainer makes the check independent of where each window places its
        // panel.
        QWidget* panel = w->window()->findChild<QWidget*>("panContainer");
        return QRect(w->mapTo(panel, QPoint(0, 0)), w->size());
    };
    for (int n = 1; n <= 20; ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const Place& p = table[n - 1];
        const QRect box(p.x, p.y, p.width, 22);
        for (qv::TForm* window :
             {static_cast<qv::TForm*>(frmDatabase), static_cast<qv::TForm*>(frmImpostaCampi)}) {
            const std::string where = window->objectName().toStdString() + " " + nn.toStdString();
            auto* edit = window->findChild<QLineEdit*>("txtCampo" + nn);
            auto* title = window->findChild<QLabel*>("titCampo" + nn);
            ASSERT_TRUE(edit && title) << where;
            EXPECT_EQ(inPanel(edit), box) << where;
            EXPECT_EQ(inPanel(title), QRect(p.x, p.y - 22, p.width, 20)) << where;
        }
        auto* editorTitle = frmDatabase->findChild<QLabel*>("titCampo" + nn);
        auto* preview = frmImpostaCampi->findChild<QLabel*>("titCampo" + nn);
        // Font and alignment must match too, so the preview looks as the editor does.
        EXPECT_EQ(editorTitle->font(), preview->font()) << n;
        EXPECT_EQ(editorTitle->alignment(), preview->alignment()) << n;
    }
    // FieldBoxes()[0] is the editor's field 1 box; its geometry within its parent must equal the
    // preview's, not only its place in the panel.
    EXPECT_EQ(frmDatabase->FieldBoxes()[0]->geometry(), frmImpostaCampi->ui.txtCampo01->geometry());
}

TEST_F(Editor, TheFocusedBoxAloneShowsItsFrame) {
    QList<QWidget*> frames;
    for (QLineEdit* e : Edits(ui())) {
        // Each box's frame is the widget named with "eff" in place of "txt"; txtCampo01 becomes
        // effCampo01.
        const QString name = e->objectName().replace("txt", "eff");
        QWidget* f = frmDatabase->findChild<QWidget*>(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        // Eight units wider and higher, centred behind the box.
        EXPECT_EQ(f->geometry(), e->geometry().adjusted(-4, -4, 4, 4)) << name.toStdString();
        frames << f;
    }
    const QList<QLineEdit*> edits = Edits(ui());
    // Focusing box i shows frame i and hides every other.
    for (int i = 0; i < edits.size(); ++i) {
        edits[i]->setFocus();
        for (int j = 0; j < frames.size(); ++j)
            EXPECT_EQ(frames[j]->isVisible(), i == j) << i << " " << j;
    }
    // The check box has no frame, so focusing it hides them all.
    ui().chkSegnala->setFocus();
    for (QWidget* f : frames)
        EXPECT_FALSE(f->isVisible());
}

TEST_F(Editor, DateBoxKeys) {
    // Backspace and Delete clear the box and open nothing. Every other key listed opens the picker
    // and leaves the text as it was once Annulla closes it.
    struct Case {
        const char* name;
        int key;
        bool opens;
    } cases[] = {
        {"backspace", Qt::Key_Backspace, false},
        {"delete", Qt::Key_Delete, false},
        {"return", Qt::Key_Return, true},
        {"letter", Qt::Key_D, true},
        {"digit", Qt::Key_5, true},
        {"space", Qt::Key_Space, true},
        {"function key", Qt::Key_F2, true},
    };
    for (const Case& c : cases) {
        ui().txtData->setText("01/01/2000");
        ui().txtData->setFocus();
        QString opened, tag;
        QWidget* owner = nullptr;
        QPointer<QWidget> picker;
        if (c.opens) {
            WhenModal([&](QWidget* w) {
                opened = QString::fromLatin1(w->metaObject()->className());
                picker = w;
                owner = w->parentWidget();
                // Only a picker is closed through Annulla; if another modal window opened instead,
                // the class-name check below fails.
                if (auto* cal = qobject_cast<TfrmCalendario*>(w)) {
                    tag = cal->ui.lblMemory->text();
                    cal->ui.btnAnnulla->click();
                }
            });
        }
        QTest::keyClick(ui().txtData, static_cast<Qt::Key>(c.key));
        if (c.opens) {
            EXPECT_EQ(opened, QStringLiteral("TfrmCalendario")) << c.name;
            // The editor tags the picker "database", the exact text its Importa requires.
            EXPECT_EQ(tag, QStringLiteral("database")) << c.name;
            // The editor owns the picker.
            EXPECT_EQ(owner, frmDatabase) << c.name;
            EXPECT_TRUE(picker.isNull()) << c.name; // freed once closed
            EXPECT_EQ(ui().txtData->text(), QStringLiteral("01/01/2000")) << c.name;
            // Focus returns to the date box once the picker closes.
            EXPECT_EQ(frmDatabase->focusWidget(), ui().txtData) << c.name;
        } else {
            EXPECT_EQ(ui().txtData->text(), QString()) << c.name;
            // No modal window is left running.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
        }
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

class EditorHints : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        // The test screen is smaller than the design: give the window its design size so
        // the whole panel lies within it.
        frmDatabase->setWindowState(Qt::WindowNoState);
        frmDatabase->resize(1016, 713);
        QApplication::processEvents();
    }

    // Near the top left corner, where no other control lies over the one named.
    void Over(QWidget* w) {
        // (3, 3) lies inside the widget near its corner; processEvents lets the hover handling run
        // before the strip is read.
        QTest::mouseMove(w, QPoint(3, 3));
        QApplication::processEvents();
    }
};

TEST_F(EditorHints, ControlsWriteTheirHintsAndTheBackgroundClearsTheStrip) {
    const struct {
        QWidget* control;
        QString hint;
    } hints[] = {
        {ui().cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {ui().cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda "
                          "duplicando i dati correnti."},
        {ui().cmdSalva, "Salva la scheda corrente in archivio."},
        {ui().cmdTrova, "Trova una scheda in archivio."},
        {ui().cmdFile, "Allega file alla scheda corrente."},
        {ui().cmdAnteprima, "Visualizza l'anteprima di stampa."},
        {ui().cmdStampa, "Stampa la scheda corrente."},
        {ui().cmdSegnalati, "Visualizza il riepilogo dei record segnalati."},
        {ui().cmdPrimo, "Visualizza la prima scheda in archivio."},
        {ui().cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {ui().cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {ui().cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {ui().cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {ui().cmdGuida, "Visualizza la guida in linea."},
        {ui().cmdEsci, "Esci dalla schermata di lavoro corrente."},
        {ui().chkSegnala, "Aggiungi la scheda corrente all'elenco dei record segnalati."},
        {ui().txtData, "Premi un tasto qualsiasi per importare una data dal calendario."},
    };
    // Before any hover the strip holds the design text.
    EXPECT_EQ(ui().panInfo->text(), kReady);
    // What has no hint leaves the strip as it is, even the design text.
    QWidget* quiet[] = {ui().txtCampo01, ui().titCampo01, ui().txtNote,      ui().lblPosizione,
                        ui().panInfo,    ui().shpInfo,    ui().imgSezione01, ui().imgSezione02};
    for (QWidget* w : quiet) {
        Over(w);
        EXPECT_EQ(ui().panInfo->text(), kReady) << w->objectName().toStdString();
    }
    for (const auto& h : hints) {
        // Hovering a section shape first empties the strip, so the hint seen next must come from
        // the control.
        Over(ui().shpSezione01);
        ASSERT_EQ(ui().panInfo->text(), QString());
        Over(h.control);
        EXPECT_EQ(ui().panInfo->text(), h.hint) << h.control->objectName().toStdString();
        // Moving on to a box without a hint keeps the last hint.
        Over(ui().txtCampo02);
        EXPECT_EQ(ui().panInfo->text(), h.hint);
    }
    // Background shapes, the archive-name title and the panel itself empty the strip.
    QWidget* clearers[] = {ui().shpGruppo01,     ui().shpGruppo07,  ui().shpGruppo09,
                           ui().shpSezione01,    ui().shpSezione02, ui().shpTitolo,
                           ui().titNomeArchivio, ui().panContainer};
    for (QWidget* w : clearers) {
        // Each starts from a hint, so the clearing shows.
        Over(ui().cmdSalva);
        Over(w);
        EXPECT_EQ(ui().panInfo->text(), QString()) << w->objectName().toStdString();
    }
    // The window's own background, outside the panel.
    Over(ui().cmdSalva);
    Over(frmDatabase);
    EXPECT_EQ(ui().panInfo->text(), QString());
}

TEST_F(EditorHints, NeitherShowingNorNewChangesTheStrip) {
    // The strip already held the ready text, so this shows that New leaves it as it is.
    ui().cmdNuovo->click();
    EXPECT_EQ(ui().panInfo->text(), kReady);
    Over(ui().cmdEsci);
    ui().cmdEsci->click();
    frmAvvio->ui.cmdDatabase->click();
    // Showing the editor again keeps the hint written while Esci was hovered.
    EXPECT_EQ(ui().panInfo->text(), QStringLiteral("Esci dalla schermata di lavoro corrente."));
}

} // namespace

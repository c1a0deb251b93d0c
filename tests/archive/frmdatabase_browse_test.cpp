/*
 * Tests the editor's four browse buttons and Duplica against Database.pro, an archive of
 * fixed-size records addressed by position. The table test drives each button from a given
 * position label over an archive of three records, an empty file or no file. For each row it
 * checks the new position, field 1, the empty-archive message, that the file exists afterwards and
 * that focus stays put. The other tests check how a stored record is laid on screen, how the
 * stored flag text sets the check box, and how an unreachable archive or a non-numeric position is
 * reported. The last tests check what Duplica keeps and drops, and how the next Save appends the
 * copy.
 */
#include "tests/archive/frmdatabase_fixture.h"

#include <QFile>
#include <cstring>

using namespace qvtest;
using F = qv::TScheda::FieldId;

namespace {

// Information shown after a successful Duplica; the text must match exactly, including the \n\r
// pairs between its lines.
const QString kDuplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
// Warning shown when Duplica is pressed on a record that has no position yet.
const QString kDuplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
    "inserita in archivio.");

// The archive a case starts from: three records, a file of zero bytes, or no file at all.
enum class Store { ThreeRecords, Empty, Missing };

class Browsing : public EditorTest {
protected:
    void Prepare(Store store) {
        // Removed first so Missing really starts without a file; WriteArchive with an empty list
        // leaves a zero-byte file.
        QFile::remove(folder.path("Database.pro"));
        if (store == Store::ThreeRecords)
            WriteArchive(
                {Record("Uno", "C1", "Sì"), Record("Due", "C2", "No"), Record("Tre", "C3", "Sì")});
        else if (store == Store::Empty)
            WriteArchive({});
    }
    // Clicks the button named by a pointer to member of the generated form, so the case table can
    // hold buttons as data.
    void Click(QPushButton* Ui::TfrmDatabase::*button) { (ui().*button)->click(); }
};

TEST_F(Browsing, EveryCellOfThePositionTable) {
    using B = QPushButton* Ui::TfrmDatabase::*;
    const B first = &Ui::TfrmDatabase::cmdPrimo, previous = &Ui::TfrmDatabase::cmdIndietro,
            next = &Ui::TfrmDatabase::cmdAvanti, last = &Ui::TfrmDatabase::cmdUltimo;
    // Typed into field 1 before each click; if it is still there afterwards, the button loaded no
    // record.
    const char* const kTyped = "scritto a mano";
    // One row per button, archive and starting position. The rows pin the edges: from position 1
    // Previous stays put with no message, even on an empty or missing archive. A position with
    // blanks such as " 2 " reads as 2. Next at or past the end keeps the position. On an empty
    // archive Next clears the position while First and Last keep it.
    struct Case {
        const char* name;
        B button;
        Store store;
        const char* from;
        const char* to;    // the position afterwards
        const char* shown; // field 1 afterwards: a record's, or what was typed
        bool message;      // the empty-archive message
    } cases[] = {
        {"first from new", first, Store::ThreeRecords, "", "1", "Uno", false},
        {"first from 3", first, Store::ThreeRecords, "3", "1", "Uno", false},
        {"first on empty", first, Store::Empty, "2", "2", kTyped, true},
        {"first on missing", first, Store::Missing, "", "", kTyped, true},
        {"previous from new", previous, Store::ThreeRecords, "", "1", "Uno", false},
        {"previous from 3", previous, Store::ThreeRecords, "3", "2", "Due", false},
        {"previous from 2", previous, Store::ThreeRecords, " 2 ", "1", "Uno", false},
        {"previous from 1", previous, Store::ThreeRecords, "1", "1", kTyped, false},
        {"previous from 1 on empty", previous, Store::Empty, "1", "1", kTyped, false},
        {"previous from 1 on missing", previous, Store::Missing, "1", "1", kTyped, false},
        {"previous from 2 on empty", previous, Store::Empty, "2", "2", kTyped, true},
        {"previous from new on missing", previous, Store::Missing, "", "", kTyped, true},
        {"next from new", next, Store::ThreeRecords, "", "1", "Uno", false},
        {"next from 1", next, Store::ThreeRecords, "1", "2", "Due", false},
        {"next from 2", next, Store::ThreeRecords, "2", "3", "Tre", false},
        {"next from the last", next, Store::ThreeRecords, "3", "3", kTyped, false},
        {"next from beyond the last", next, Store::ThreeRecords, "9", "9", kTyped, false},
        {"next on empty", next, Store::Empty, "2", "", kTyped, true},
        {"next on missing", next, Store::Missing, "", "", kTyped, true},
        {"last from new", last, Store::ThreeRecords, "", "3", "Tre", false},
        {"last from 1", last, Store::ThreeRecords, "1", "3", "Tre", false},
        {"last on empty", last, Store::Empty, "1", "1", kTyped, true},
        {"last on missing", last, Store::Missing, "", "", kTyped, true},
    };
    for (const Case& c : cases) {
        // Prepared again for every row, so no row sees a file left by an earlier row's click.
        Prepare(c.store);
        ui().txtCampo01->setText(kTyped);
        ui().lblPosizione->setText(c.from);
        // Focus is put on the note so the final check shows that no button moves it.
        ui().txtNote->setFocus();
        Click(c.button);
        // TakeMessages empties the list, so each row sees only its own messages.
        const auto shown = TakeMessages();
        if (c.message) {
            ASSERT_EQ(shown.size(), 1u) << c.name;
            EXPECT_EQ(shown[0].kind, qv::MsgKind::Information) << c.name;
            EXPECT_EQ(shown[0].text, kEmptyArchive) << c.name;
        } else {
            EXPECT_TRUE(shown.empty()) << c.name;
        }
        EXPECT_EQ(ui().lblPosizione->text(), QString::fromUtf8(c.to)) << c.name;
        EXPECT_EQ(ui().txtCampo01->text(), QString::fromUtf8(c.shown)) << c.name;
        // Every button opens the archive, so a missing one is created empty.
        EXPECT_TRUE(folder.exists("Database.pro")) << c.name;
        // Opening an empty or missing archive must leave it at zero bytes.
        if (c.store != Store::ThreeRecords) {
            EXPECT_EQ(folder.read("Database.pro"), QByteArray()) << c.name;
        }
        EXPECT_EQ(frmDatabase->focusWidget(), ui().txtNote) << c.name;
    }
}

TEST_F(Browsing, ARecordComesOnScreenWholeAndTrimmed) {
    // Every field gets its own text, so a mix-up between two boxes would show.
    qv::TScheda r = Record("x");
    for (int n = 1; n <= 20; ++n)
        r.SetField(qv::TScheda::Campo(n), QStringLiteral("campo %1").arg(n));
    r.SetField(F::Codice, "COD");
    r.SetField(F::Data, "05/03/2024");
    r.SetField(F::Note, "nota");
    r.SetField(F::File01, "/a/uno.pdf");
    r.SetField(F::File02, "/a/due.pdf");
    r.SetField(F::File03, "/a/tre.pdf");
    r.SetField(F::Desc01, "primo");
    r.SetField(F::Desc02, "secondo");
    r.SetField(F::Desc03, "terzo");
    // Blanks stored around a text by some other writer are not shown.
    const char raw[] = "  padded \t";
    // Field 7 is written straight into the bytes, a length byte of 10 and then the ten characters,
    // so the blanks and the tab reach the file as they are.
    const int at = qv::TScheda::Offset(F::Campo07);
    r.Bytes()[at] = static_cast<char>(std::strlen(raw));
    std::memcpy(r.Bytes() + at + 1, raw, std::strlen(raw));
    WriteArchive({r});

    // The only record is loaded through First.
    ui().cmdPrimo->click();
    const QLineEdit* edits[] = {ui().txtCampo01, ui().txtCampo02, ui().txtCampo03, ui().txtCampo04,
                                ui().txtCampo05, ui().txtCampo06, ui().txtCampo07, ui().txtCampo08,
                                ui().txtCampo09, ui().txtCampo10, ui().txtCampo11, ui().txtCampo12,
                                ui().txtCampo13, ui().txtCampo14, ui().txtCampo15, ui().txtCampo16,
                                ui().txtCampo17, ui().txtCampo18, ui().txtCampo19, ui().txtCampo20};
    // Field 7 comes back as "padded", with the leading blanks, trailing blank and tab dropped;
    // every other field is unchanged.
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(edits[n - 1]->text(),
                  n == 7 ? QStringLiteral("padded") : QStringLiteral("campo %1").arg(n));
    EXPECT_EQ(ui().txtCodice->text(), QStringLiteral("COD"));
    EXPECT_EQ(ui().txtData->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(ui().txtNote->text(), QStringLiteral("nota"));
    // Record gives the flag "No", so the box stays unchecked.
    EXPECT_FALSE(ui().chkSegnala->isChecked());
    EXPECT_EQ(ui().lblFile01->text(), QStringLiteral("/a/uno.pdf"));
    EXPECT_EQ(ui().lblFile02->text(), QStringLiteral("/a/due.pdf"));
    EXPECT_EQ(ui().lblFile03->text(), QStringLiteral("/a/tre.pdf"));
    EXPECT_EQ(ui().lblDesc01->text(), QStringLiteral("primo"));
    EXPECT_EQ(ui().lblDesc02->text(), QStringLiteral("secondo"));
    EXPECT_EQ(ui().lblDesc03->text(), QStringLiteral("terzo"));
    EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("1"));
    // Shown from the start of each text.
    for (const QLineEdit* e : edits)
        EXPECT_EQ(e->cursorPosition(), 0) << e->objectName().toStdString();
}

TEST_F(Browsing, OnlySiAndNoDecideTheCheckBox) {
    // Each stored text is loaded twice, once onto an unchecked box and once onto a checked one.
    // Only the exact "Sì" checks it and only the exact "No" clears it. Any other text, including
    // another case or "Si" without the accent, leaves the box as it was.
    struct Case {
        const char* stored;
        bool fromUnchecked, fromChecked;
    } cases[] = {
        {"Sì", true, true},  {"No", false, false}, {"", false, true},
        {"sì", false, true}, {"NO", false, true},  {"Si", false, true},
    };
    for (const Case& c : cases) {
        // Rewritten for each case, so First reads this flag.
        WriteArchive({Record("Uno", "C", QString::fromUtf8(c.stored))});
        for (bool before : {false, true}) {
            ui().chkSegnala->setChecked(before);
            ui().lblPosizione->clear();
            ui().cmdPrimo->click();
            EXPECT_EQ(ui().chkSegnala->isChecked(), before ? c.fromChecked : c.fromUnchecked)
                << "'" << c.stored << "' from " << before;
        }
    }
}

TEST_F(Browsing, AnUnreachableArchiveIsReportedAndNothingChanges) {
    // The archive path stays a folder for the whole test, so every button fails to open it.
    BlockArchive();
    for (QPushButton* b : {ui().cmdPrimo, ui().cmdIndietro, ui().cmdAvanti, ui().cmdUltimo}) {
        ui().txtCampo01->setText("scritto");
        ui().lblPosizione->setText("2");
        // Each button reports the access failure once and leaves both the position and the typed
        // field untouched.
        b->click();
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << b->objectName().toStdString();
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Error);
        EXPECT_EQ(shown[0].text, kAccessFailure);
        EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("2"));
        EXPECT_EQ(ui().txtCampo01->text(), QStringLiteral("scritto"));
    }
}

TEST_F(Browsing, APositionThatIsNotANumberIsReported) {
    WriteArchive({Record("Uno"), Record("Due")});
    for (QPushButton* b : {ui().cmdIndietro, ui().cmdAvanti}) {
        // Only Previous and Next are tried, because First and Last do not depend on the position,
        // as the table test shows.
        ui().lblPosizione->setText("abc");
        b->click();
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << b->objectName().toStdString();
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Error);
        EXPECT_EQ(shown[0].text, kAccessFailure);
        // The label keeps the bad text after the report.
        EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("abc"));
    }
}

TEST_F(Browsing, DuplicateOnANewRecordIsRefused) {
    ui().txtCampo01->setText("Testo");
    ui().lblFile01->setText("/a/uno.pdf");
    ui().txtNote->setFocus();
    // With no position shown, the record is not in the archive. Duplica refuses with a warning and
    // changes nothing, not even the attachments.
    ui().cmdDuplica->click();
    const auto shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Warning);
    EXPECT_EQ(shown[0].text, kDuplicateRefused);
    EXPECT_EQ(ui().lblFile01->text(), QStringLiteral("/a/uno.pdf"));
    EXPECT_EQ(ui().txtCampo01->text(), QStringLiteral("Testo"));
    EXPECT_EQ(frmDatabase->focusWidget(), ui().txtNote);
    // The refusal comes before the archive is opened, so no file is created, unlike the accepted
    // Duplica below.
    EXPECT_FALSE(folder.exists("Database.pro"));
}

TEST_F(Browsing, DuplicateKeepsTextsAndFlagDropsAttachmentsAndTheNextSaveAppends) {
    // Run against each starting archive, to show that Duplica's result does not depend on what the
    // archive holds.
    for (Store store : {Store::ThreeRecords, Store::Empty, Store::Missing}) {
        Prepare(store);
        const QByteArray before = folder.read("Database.pro");
        qv::TScheda r = Record("Due", "C2", "Sì");
        r.SetField(F::File01, "/a/uno.pdf");
        r.SetField(F::Desc03, "terzo");
        // Record 2 is shown directly, with an attachment and a description, so the position and
        // attachments are set without browsing.
        frmDatabase->ShowRecord(r, 2);
        // An unsaved edit: Duplica keeps the screen, not the stored record.
        ui().txtCampo05->setText("cambiato, non salvato");
        ui().txtNote->setFocus();
        ui().cmdDuplica->click();

        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Information);
        EXPECT_EQ(shown[0].text, kDuplicated);
        EXPECT_EQ(ui().txtCampo01->text(), QStringLiteral("Due"));
        EXPECT_EQ(ui().txtCampo05->text(), QStringLiteral("cambiato, non salvato"));
        EXPECT_EQ(ui().txtCodice->text(), QStringLiteral("C2"));
        EXPECT_EQ(ui().txtData->text(), QStringLiteral("01/02/2021"));
        EXPECT_TRUE(ui().chkSegnala->isChecked());
        // Attachments, descriptions and the position are cleared; an empty position is what makes
        // the next Save append.
        for (QLabel* l : {ui().lblFile01, ui().lblFile02, ui().lblFile03, ui().lblDesc01,
                          ui().lblDesc02, ui().lblDesc03, ui().lblPosizione})
            EXPECT_EQ(l->text(), QString()) << l->objectName().toStdString();
        // Focus moves to field 1, unlike the refused case, where it stays on the note.
        EXPECT_EQ(frmDatabase->focusWidget(), ui().txtCampo01);
        // Opened, nothing read or written; a missing archive is created.
        EXPECT_TRUE(folder.exists("Database.pro"));
        EXPECT_EQ(folder.read("Database.pro"), before);
    }

    // On the three-record archive: the copy goes after the others, without attachments, and
    // the original keeps its own.
    Prepare(Store::ThreeRecords);
    // The second part takes the real browse path, First then Next, to reach record 2 with its
    // attachment.
    qv::TScheda original = Record("Due", "C2", "Sì");
    original.SetField(F::File01, "/a/uno.pdf");
    WriteArchive({Record("Uno"), original, Record("Tre")});
    ui().cmdPrimo->click();
    ui().cmdAvanti->click();
    ASSERT_EQ(ui().lblFile01->text(), QStringLiteral("/a/uno.pdf"));
    ui().cmdDuplica->click();
    ui().txtCampo01->setText("Due, copia");
    ui().cmdSalva->click();
    // back(), because Duplica's own message comes earlier in the list.
    EXPECT_EQ(TakeMessages().back().text,
              QStringLiteral("La scheda corrente è stata inserita in archivio."));
    // Three whole records come before it, so the copy is appended as record 4.
    EXPECT_EQ(ui().lblPosizione->text(), QStringLiteral("4"));
    const auto records = Stored();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].Field(F::Campo01), QStringLiteral("Due"));
    // The original at index 1 keeps its attachment; the copy at index 3 keeps the code and flag
    // but not the attachment.
    EXPECT_EQ(records[1].Field(F::File01), QStringLiteral("/a/uno.pdf"));
    EXPECT_EQ(records[3].Field(F::Campo01), QStringLiteral("Due, copia"));
    EXPECT_EQ(records[3].Field(F::Codice), QStringLiteral("C2"));
    EXPECT_EQ(records[3].Field(F::Segnala), QStringLiteral("Sì"));
    EXPECT_EQ(records[3].Field(F::File01), QString());
}

TEST_F(Browsing, DuplicateOnAnUnreachableArchiveHasAlreadyDroppedTheAttachments) {
    BlockArchive();
    qv::TScheda r = Record("Due");
    r.SetField(F::File01, "/a/uno.pdf");
    frmDatabase->ShowRecord(r, 2);
    ui().txtNote->setFocus();
    ui().cmdDuplica->click();
    const auto shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Error);
    EXPECT_EQ(shown[0].text, kAccessFailure);
    // Cleared even though opening failed: the attachments and position go before the archive is
    // tried, while the texts and the focus stay.
    EXPECT_EQ(ui().lblFile01->text(), QString());
    EXPECT_EQ(ui().lblPosizione->text(), QString());
    EXPECT_EQ(ui().txtCampo01->text(), QStringLiteral("Due"));
    EXPECT_EQ(frmDatabase->focusWidget(), ui().txtNote);
}

} // namespace

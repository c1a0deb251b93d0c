/*
 * Drives the export window end to end over a test folder. Each test writes an archive of
 * fixed-size records, opens TfrmExpDatabase, reads or types into its grid, presses export, and
 * compares the written file byte for byte with one built here from the format. The FormsTest
 * fixture supplies the folder, the recorded dialogs with their scripted answers, and the file
 * opener, so tests can check which questions were asked and what was opened. Tests compare the
 * archive before and after to show that neither exporting nor typing writes it.
 */
#include "app/frmguida.h"
#include "app/helptexts.h"
#include "archive/frmdatabase.h"
#include "archive/scheda.h"
#include "reports/exportmodel.h"
#include "reports/frmexpdatabase.h"
#include "tests/support/fakes.h"
#include "tests/support/messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <memory>

// Readable failures for texts.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qvtest;
using qv::TScheda;

namespace {

// These are the exact texts of the two questions, CR LF pairs included; tests compare them
// verbatim to tell the questions apart.
const QString kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kAskOpen =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                   "Si vuole aprire il file di Excel?");

using Row = QList<QByteArray>; // the 24 exported cells, as bytes in the file

// The file a spreadsheet program is given, built piece by piece from the format.
QByteArray ExpectedFile(const QList<Row>& rows) {
    // The head is fixed and declares a code-page charset, so cell bytes in the test rows are
    // spelled in that code page, not in UTF-8.
    QByteArray f = "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                   "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                   "xmlns=\"http://www.w3.org/TR/REC-html40\">"
                   "<head>"
                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                   "<!--[if gte mso 9]><xml>"
                   "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
                   "<x:Name>Riepilogo Schede Database</x:Name>"
                   "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
                   "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
                   "</x:Pane></x:Panes>"
                   "<x:ProtectContents>False</x:ProtectContents>"
                   "<x:ProtectObjects>False</x:ProtectObjects>"
                   "<x:ProtectScenarios>False</x:ProtectScenarios>"
                   "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
                   "</xml><![endif]-->"
                   "</head><body><table x:str>";
    // Header cells are bold and carry a width; data cells carry only the left alignment.
    auto header = [&f](const QByteArray& text, int width) {
        f += "<td style=\"text-align: left; font-weight: bold;\" width=" +
             QByteArray::number(width) + ">" + text + "</td>";
    };
    f += "<tr>";
    // In the file, Campo 1 to 12 are 250 wide and Campo 13 to 20 are 300. Segnalato is 150 here,
    // though its grid column is 120.
    for (int n = 1; n <= 20; ++n)
        header("Campo " + QByteArray::number(n), n <= 12 ? 250 : 300);
    header("Codice", 250);
    header("Data", 180);
    header("Note", 300);
    header("Segnalato", 150);
    f += "</tr>";
    for (const Row& row : rows) {
        // A file row always has 24 cells, because the grid's N. column is never written.
        EXPECT_EQ(row.size(), 24);
        f += "<tr>";
        for (const QByteArray& cell : row)
            f += "<td style=\"text-align: left;\">" + cell + "</td>";
        f += "</tr>";
    }
    return f + "</table></body></html>";
}

// These are the 24 cells written for a grid row that holds no record; a row read from the archive
// also needs cell 23 set, since its flag is written as Sì or No.
Row EmptyRow() {
    return Row(24);
}

// A record as the record editor stores it; column 0 is Campo 1 … column 23 Segnalato.
TScheda Record(const QMap<int, QString>& fields, bool flagged) {
    // Keys are cast straight to TScheda::FieldId, so callers use FieldId values; fields not in the
    // map stay as a default TScheda holds them.
    TScheda r;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        r.SetField(static_cast<TScheda::FieldId>(it.key()), it.value());
    r.SetSegnala(flagged);
    return r;
}

// Raw text bytes in a field, blanks and all, which the editor would never store.
void Poke(TScheda& r, TScheda::FieldId f, const QByteArray& text) {
    // A field is a length byte at Offset(f) followed by its text. The text must fit the field and
    // stay under 256 bytes, since its size goes into one byte.
    r.Bytes()[TScheda::Offset(f)] = static_cast<char>(text.size());
    std::memcpy(r.Bytes() + TScheda::Offset(f) + 1, text.constData(),
                static_cast<size_t>(text.size()));
}

class ExportWindow : public FormsTest {
protected:
    // Records lie end to end, TScheda::kSize bytes each; tail adds bytes after them that make no
    // whole record.
    void WriteArchive(const QList<TScheda>& records, const QByteArray& tail = {}) {
        QByteArray bytes;
        for (const TScheda& r : records)
            bytes.append(r.Bytes(), TScheda::kSize);
        folder.write("Database.pro", bytes + tail);
    }
    // Opens the window as the record editor does, but without its modal loop.
    TfrmExpDatabase* Open() {
        // Show, not ShowModal, keeps control in the test; the grid is read straight after Open
        // returns, so it must already be loaded.
        window = std::make_unique<TfrmExpDatabase>(frmDatabase);
        window->Show();
        return window.get();
    }
    void TearDown() override {
        window.reset(); // before the record editor, its owner, goes
        FormsTest::TearDown();
    }
    // Gives the text the model holds for a cell, which is what the grid shows and what export
    // writes.
    QString Cell(int row, int column) const { return window->Grid()->Cell(row, column); }

    // Types into a cell as the user does: the first key opens the editor.
    void TypeInto(int row, int column, const QString& text) {
        QTableView* grid = window->ui.grdRecords;
        const QModelIndex index = grid->model()->index(row, column);
        grid->setCurrentIndex(index);
        // The first key goes to the view so that typing opens the editor. In a column that takes
        // no typing no editor appears, and the rest of the text is not sent.
        QTest::keyClick(grid, text.at(0).toLatin1());
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
        if (!editor)
            return;
        for (const QChar ch : text.mid(1)) { // QTest types Latin-1 only
            // Key_unknown carrying the character as its text lets characters outside Latin-1, such
            // as ☃, reach the line edit.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editor, &press);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the grid commits the cell once the key is handled
    }

    // The window is held here so that the cases of a single test can recreate it.
    std::unique_ptr<TfrmExpDatabase> window;
};

TEST_F(ExportWindow, ExportsTheArchiveAsTheGridShowsIt) {
    using F = TScheda::FieldId;
    // These values cover escaping of <, & and >, code-page characters, double quotes, the first
    // and last Campo, and the flag.
    TScheda first = Record({{F::Campo01, "Caffè"},
                            {F::Campo03, "a<b & c>d"},
                            {F::Campo20, "ultimo"},
                            {F::Codice, "X1"},
                            {F::Data, "01/02/2021"},
                            {F::Note, "€ 5, \"virgolette\""}},
                           true);
    // The padded text goes straight into the archive, so the grid cell "spazi ai lati" shows that
    // trimming happens on reading.
    Poke(first, F::Campo02, "  spazi ai lati \t");
    const TScheda second = Record({{F::Campo12, "dodici"}, {F::Campo13, "tredici"}}, false);
    // Bytes of an unfinished record at the end are no record.
    WriteArchive({first, second}, QByteArray(100, 'x'));
    const QByteArray archive = folder.read("Database.pro");

    Open();
    // Two rows, not ten: the empty design rows appear only when the archive holds no whole record.
    // Column 0 numbers rows from 1.
    ASSERT_EQ(window->Grid()->rowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(1, 0), "2");
    EXPECT_EQ(Cell(0, 2), "spazi ai lati");
    EXPECT_EQ(Cell(0, 24), QStringLiteral("Sì"));
    EXPECT_EQ(Cell(1, 24), "No");

    // With no answers scripted, both questions are shown and the export runs through to opening
    // the file.
    window->ui.cmdEsporta->click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Confirmation);
    EXPECT_EQ(dialogs.shown[0].text, kAskExport);
    EXPECT_EQ(dialogs.shown[1].kind, qv::MsgKind::Confirmation);
    EXPECT_EQ(dialogs.shown[1].text, kAskOpen);

    // Cell k of the file is grid column k + 1. Text is in code-page bytes, <, & and > become
    // entities, quotes stay as they are, and the flag becomes Sì.
    Row one = EmptyRow();
    one[0] = "Caff\xE8";
    one[1] = "spazi ai lati";
    one[2] = "a&lt;b &amp; c&gt;d";
    one[19] = "ultimo";
    one[20] = "X1";
    one[21] = "01/02/2021";
    one[22] = "\x80 5, \"virgolette\"";
    one[23] = "S\xEC";
    Row two = EmptyRow();
    two[11] = "dodici";
    two[12] = "tredici";
    two[23] = "No";
    EXPECT_EQ(folder.read("Database.xls"), ExpectedFile({one, two}));

    // The opener gets the path in double quotes. The archive, trailing bytes included, is
    // unchanged.
    EXPECT_EQ(opener.opened, QStringList{'"' + folder.path("Database.xls") + '"'});
    EXPECT_EQ(folder.read("Database.pro"), archive);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ExportWindow, AnArchiveWithoutRecordsGivesTheTenEmptyRows) {
    struct Case {
        const char* name;
        bool exists;
        QByteArray content;
    } cases[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"only an unfinished record", true, QByteArray(TScheda::kSize - 1, 'a')},
    };
    for (const Case& c : cases) {
        // TearDown then SetUp gives each case a fresh fixture and folder before the window is
        // opened again.
        TearDown();
        SetUp();
        dialogs.shown.clear();
        QFile::remove(folder.path("Database.pro"));
        if (c.exists)
            folder.write("Database.pro", c.content);
        Open();
        // With no whole record, the grid shows ten rows and every one of their 25 cells, N.
        // included, is empty.
        ASSERT_EQ(window->Grid()->rowCount(), 10) << c.name;
        for (int r = 0; r < 10; ++r)
            for (int col = 0; col < 25; ++col)
                ASSERT_EQ(Cell(r, col), QString()) << c.name;
        // Opening the window is enough to bring the archive into being.
        EXPECT_TRUE(folder.exists("Database.pro")) << c.name;
        // A missing archive is created empty, and an existing one keeps its bytes, even a partial
        // record.
        EXPECT_EQ(folder.read("Database.pro"), c.content) << c.name;

        window->cmdEsportaClick();
        // Each of the ten design rows is written as 24 empty cells.
        EXPECT_EQ(folder.read("Database.xls"), ExpectedFile(QList<Row>(10, EmptyRow()))) << c.name;
        EXPECT_TRUE(dialogs.shown.size() == 2 && dialogs.shown[1].text == kAskOpen) << c.name;
    }
}

// A directory in the archive's place cannot be read as a file; the window still shows its ten
// empty rows and no message.
TEST_F(ExportWindow, AnArchiveThatCannotBeOpenedLeavesTheDesignRowsSilently) {
    QDir(folder.path(QString())).mkdir("Database.pro");
    Open();
    EXPECT_EQ(window->Grid()->rowCount(), 10);
    EXPECT_EQ(Cell(0, 0), QString());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ExportWindow, TypedValuesAreExportedTrimmedAndNeverStored) {
    using F = TScheda::FieldId;
    WriteArchive(
        {Record({{F::Campo01, "uno"}, {F::Campo15, "quindici"}, {F::Codice, "C"}}, false)});
    const QByteArray archive = folder.read("Database.pro");
    Open();

    // Of the listed columns, 1, 13, 14, 17, 18 and 22 to 24 take typing; N., 15, 16 and 19 to 21
    // refuse it.
    struct Case {
        int column;
        bool editable;
    } cases[] = {{0, false},  {1, true},  {13, true}, {14, true},  {15, false},
                 {16, false}, {17, true}, {18, true}, {19, false}, {20, false},
                 {21, false}, {22, true}, {23, true}, {24, true}};
    for (const Case& c : cases) {
        const QString before = Cell(0, c.column);
        // The padding, the angle brackets and ☃ test trimming, escaping and numeric references at
        // once, and the column number makes each value distinct.
        TypeInto(0, c.column, QStringLiteral("  nuovo <%1> ☃  ").arg(c.column));
        EXPECT_EQ(Cell(0, c.column),
                  c.editable ? QStringLiteral("  nuovo <%1> ☃  ").arg(c.column) : before)
            << "column " << c.column;
        // No editor may stay open afterwards, whether the column took the text or refused it.
        EXPECT_EQ(window->ui.grdRecords->indexWidget(window->Grid()->index(0, c.column)), nullptr);
    }

    // The file holds the typed text trimmed and escaped, with ☃ written as &#9731;. Refused
    // columns keep the archive's values, such as Campo15 and Codice.
    window->cmdEsportaClick();
    Row row = EmptyRow();
    for (const Case& c : cases)
        if (c.editable)
            row[c.column - 1] = "nuovo &lt;" + QByteArray::number(c.column) + "&gt; &#9731;";
    row[14] = "quindici";
    row[20] = "C";
    EXPECT_EQ(folder.read("Database.xls"), ExpectedFile({row}));
    // Typing changes only the grid, never the archive file.
    EXPECT_EQ(folder.read("Database.pro"), archive);
}

// A column that takes no typing takes no keys at all: typing there must neither open a cell
// nor move the grid to a row whose cell starts with what was typed, or the next text typed
// would land in another record's row.
TEST_F(ExportWindow, TypingWhereTheGridTakesNoTypingMovesNothing) {
    using F = TScheda::FieldId;
    QList<TScheda> records;
    for (const char* code : {"A1", "B2", "C3", "D4"})
        records << Record({{F::Campo15, QString("q") + code}, {F::Codice, code}}, false);
    WriteArchive(records);
    Open();
    QTableView* grid = window->ui.grdRecords;
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    grid->setFocus();

    struct Case {
        const char* name;
        int row, column; // -1: no current cell
        const char* typed;
    } cases[] = {
        {"N.", 0, 0, "3"},      {"N. again", 3, 0, "12 "}, {"Campo 15", 0, 15, "qC3"},
        {"Codice", 1, 21, "D"}, {"Campo 20", 2, 20, "x"},  {"no current cell", -1, -1, "4"},
    };
    // Each case types afresh, not on from the keys of the case before.
    const int interval = QApplication::keyboardInputInterval();
    // A 1 ms interval lets the 5 ms wait before each case end any keyboard search; the old
    // interval is put back after the loop.
    QApplication::setKeyboardInputInterval(1);
    for (const Case& c : cases) {
        const QModelIndex at = c.row < 0 ? QModelIndex() : window->Grid()->index(c.row, c.column);
        grid->setCurrentIndex(at);
        QTest::qWait(5);
        QTest::keyClicks(grid, c.typed);
        // In every case the current cell must stay where it was set, and the N. and Codice columns
        // must keep their values.
        EXPECT_EQ(grid->currentIndex(), at) << c.name;
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(Cell(row, 0), QString::number(row + 1)) << c.name;
            EXPECT_EQ(Cell(row, 21), records[row].Field(F::Codice)) << c.name;
        }
    }
    QApplication::setKeyboardInputInterval(interval);
    // Keys that do not type still move from a read-only cell, and an editable one still
    // takes typing.
    grid->setCurrentIndex(window->Grid()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex(), window->Grid()->index(1, 1));
    TypeInto(1, 1, "nuovo");
    EXPECT_EQ(Cell(1, 1), "nuovo");
}

// The editor is left open with no Return pressed. Export still takes its text, trims " a metà "
// and writes it in code-page bytes.
TEST_F(ExportWindow, ACellStillBeingTypedInIsExportedAsTyped) {
    WriteArchive({Record({{TScheda::Note, "vecchia"}}, false)});
    Open();
    QTableView* grid = window->ui.grdRecords;
    const QModelIndex note = grid->model()->index(0, 23);
    grid->setCurrentIndex(note);
    grid->edit(note);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(note));
    ASSERT_NE(editor, nullptr);
    editor->setText(" a metà ");
    window->cmdEsportaClick();
    Row row = EmptyRow();
    row[22] = "a met\xE0";
    row[23] = "No";
    EXPECT_EQ(folder.read("Database.xls"), ExpectedFile({row}));
}

// No to the first question leaves the existing file untouched and asks nothing more.
TEST_F(ExportWindow, NoToTheFirstQuestionWritesNothing) {
    folder.write("Database.xls", "il file di prima");
    Open();
    dialogs.answers = {qv::MsgButton::No};
    window->ui.cmdEsporta->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kAskExport);
    EXPECT_EQ(folder.read("Database.xls"), "il file di prima");
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(ExportWindow, NoToTheSecondQuestionLeavesTheFileUnopenedAndExportingAgainRewritesIt) {
    WriteArchive({Record({{TScheda::Campo01, "prima"}}, false)});
    folder.write("Database.xls", QByteArray(100000, 'z')); // longer than the new file
    Open();
    dialogs.answers = {qv::MsgButton::Yes, qv::MsgButton::No};
    window->cmdEsportaClick();
    Row row = EmptyRow();
    row[0] = "prima";
    row[23] = "No";
    // The file must equal the new content exactly, so no part of the longer old file may remain
    // after the rewrite.
    EXPECT_EQ(folder.read("Database.xls"), ExpectedFile({row}));
    EXPECT_TRUE(opener.opened.isEmpty());

    // The scripted answers are used up by now, so the second export asks both questions and opens
    // the file: four dialogs in all.
    TypeInto(0, 1, "dopo");
    window->cmdEsportaClick();
    row[0] = "dopo";
    EXPECT_EQ(folder.read("Database.xls"), ExpectedFile({row}));
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(dialogs.shown.size(), 4u);
}

// A directory in the file's place makes writing fail. The plain failure message takes the second
// question's place, nothing is opened, and the directory stays.
TEST_F(ExportWindow, AFileThatCannotBeWrittenGivesTheFailureMessage) {
    QDir(folder.path(QString())).mkdir("Database.xls");
    Open();
    window->ui.cmdEsporta->click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].kind, qv::MsgKind::Plain);
    EXPECT_EQ(dialogs.shown[1].text, kExportFailed);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QFileInfo(folder.path("Database.xls")).isDir());
}

TEST_F(ExportWindow, GridLayout) {
    // The headers are fixed, whatever titles the user gave the fields.
    folder.write("Archivio.ini", "[Nome Campi]\nCampo 01=Titolo\nCampo 15=Altro\n");
    Open();
    QTableView* grid = window->ui.grdRecords;
    QStringList headers;
    QList<int> widths;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        headers << grid->model()->headerData(c, Qt::Horizontal).toString();
        widths << grid->columnWidth(c);
    }
    QStringList expected{"N."};
    for (int n = 1; n <= 20; ++n)
        expected << QStringLiteral("Campo %1").arg(n);
    expected << "Codice"
             << "Data"
             << "Note"
             << "Segnalato";
    EXPECT_EQ(headers, expected);
    // N. is 60 wide, Campo 1 to 12 are 250, Campo 13 to 20 are 300, then come Codice, Data, Note
    // and Segnalato.
    EXPECT_EQ(widths, (QList<int>{60,  250, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250,
                                  300, 300, 300, 300, 300, 300, 300, 300, 250, 180, 300, 120}));
    EXPECT_EQ(grid->rowHeight(0), 21);
    EXPECT_TRUE(grid->alternatingRowColors());
    EXPECT_EQ(grid->geometry(), QRect(8, 80, 821, 409));
    EXPECT_EQ(window->size(), QSize(862, 560));
    EXPECT_EQ(window->windowTitle(), " Esporta database in Microsoft Excel");
}

TEST_F(ExportWindow, StatusStripHints) {
    Open();
    QLabel* strip = window->ui.panInfo;
    EXPECT_EQ(strip->text(), "Esportazione archivio in Microsoft Excel.");
    const ExpectedHint hints[] = {
        {window->ui.cmdEsporta, "Esporta l'archivio in formato Microsoft Excel."},
        {window->ui.cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {window->ui.cmdEsci, "Esci da questo ambiente di lavoro."},
    };
    QWidget* clearers[] = {window.get(), window->ui.panContainer, window->ui.grdRecords->viewport(),
                           window->ui.shpInfo, window->ui.shpSfondo};
    ExpectHintsClearedOver(strip, hints, clearers);
}

TEST_F(ExportWindow, HelpShowsTheExportTopic) {
    Open();
    // CatchHelp returns the title, text and owner that the help is shown with when cmdGuida is
    // clicked.
    auto [title, text, owner] = CatchHelp([this] { window->ui.cmdGuida->click(); });
    const QString expected = QStringLiteral(
        "Il pulsante Esporta archivio consente di esportare tutte le schede del database "
        "in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi "
        "software in grado di gestire i file in formato .XLS (ad esempio, Open Office, "
        "Libre Office o Microsoft Office).\r\n\r\n"
        "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
        "sull'icona di Excel. Questa operazione crea in tempo reale un file in formato "
        ".XLS contenente le schede in archivio, che potrà essere aperto immediatamente "
        "rispondendo affermativamente al messaggio di domanda che appare.\r\n\r\n"
        "A questo punto è sufficiente salvare il file sul proprio disco fisso "
        "assegnandogli un nome qualsiasi.");
    EXPECT_EQ(qv::HelpEsportazione().title, "Esportazione database in Microsoft Excel.");
    EXPECT_EQ(qv::HelpEsportazione().Text(), expected);
    EXPECT_EQ(title, "Esportazione database in Microsoft Excel.");
    // The memo keeps the paragraphs but shows each CR LF as one line break.
    EXPECT_EQ(text.remove(QLatin1Char('\r')), QString(expected).remove(QLatin1Char('\r')));
    EXPECT_EQ(owner, window.get());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ExportWindow, OpensModallyAndEsciClosesIt) {
    WriteArchive({Record({{TScheda::Campo01, "uno"}}, true)});
    // The window is made with new and deleted at the end, because it must outlive ShowModal to be
    // checked afterwards.
    auto* w = new TfrmExpDatabase(frmDatabase);
    int rows = -1;
    bool modal = false;
    // The callback runs while the window is modal. It records whether the window is the active one
    // and its row count, then presses Esci, which must end ShowModal and hide the window.
    WhenModal([&](QWidget* active) {
        modal = active == w;
        rows = w->Grid()->rowCount();
        w->ui.cmdEsci->click();
    });
    w->ShowModal();
    EXPECT_TRUE(modal);
    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(w->isVisible());
    delete w;
}

} // namespace

/*
 * Opens the summary result window through the criteria window and checks its list, totals, titles,
 * printing and help. WriteArchive fills the archive file record by record. Summary types the code
 * and dates into the criteria window, presses Visualizza, and hands the modal TfrmRiepilogo to a
 * check before closing it; it fails if no result window came up. Lines reads the shown rows, and
 * Names cuts field 1 from each. The year is left as the criteria window holds it after setup, so
 * every interval here falls in 2024.
 */
#include "app/frmguida.h"
#include "app/helptexts.h"
#include "archive/archive.h"
#include "lists/frmmenuriepilogo.h"
#include "lists/frmriepilogo.h"
#include "tests/lists/summary_fixture.h"
#include "tests/support/archivesteps.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

using namespace qvtest;

namespace {

// Only the three fields the summary reads: field 1, the code that is filtered on, and the date in
// dd/mm/yyyy form.
struct Rec {
    QString campo01, codice, data;
};

class ResultWindow : public SummaryTest {
protected:
    void WriteArchive(const std::vector<Rec>& recs) {
        // Each record is set field by field on the same archive object, then appended through the
        // shared archive step.
        qv::ArchiveFile a;
        for (const Rec& r : recs) {
            a.Record().SetField(qv::TScheda::FieldId::Campo01, r.campo01);
            a.Record().SetField(qv::TScheda::FieldId::Codice, r.codice);
            a.Record().SetField(qv::TScheda::FieldId::Data, r.data);
            qvtest::AppendRecord(a);
        }
    }
    // Asks for a summary and runs check on the open result window before closing it.
    void Summary(const QString& code, const QString& sd, const QString& sm, const QString& ed,
                 const QString& em, std::function<void(TfrmRiepilogo*)> check) {
        auto& c = frmMenuRiepilogo->ui;
        c.txtTipologia->setText(code);
        c.txtGiornoInizio->setEditText(sd);
        c.txtMeseInizio->setEditText(sm);
        c.txtGiornoFine->setEditText(ed);
        c.txtMeseFine->setEditText(em);
        bool ran = false;
        // The callback checks that the modal window really is the result window, runs check on it,
        // then closes it with the form's own Close.
        WhenModal([&](QWidget* modal) {
            auto* w = qobject_cast<TfrmRiepilogo*>(modal);
            if (w) {
                check(w);
                ran = true;
            }
            static_cast<qv::TForm*>(modal)->Close();
        });
        // The criteria window's checks run first; the modal callback fires only when they all
        // pass.
        frmMenuRiepilogo->btnVisualizzaClick();
        EXPECT_TRUE(ran);
    }
    static QStringList Lines(TfrmRiepilogo* w) {
        QStringList lines;
        auto* m = w->ui.lstRecords->model();
        for (int i = 0; i < m->rowCount(); ++i)
            lines << m->index(i, 0).data().toString();
        return lines;
    }
    // Field 1 is taken from the first 25 characters of a line, with the surrounding blanks
    // trimmed.
    static QString Campo01Of(const QString& line) { return line.left(25).trimmed(); }
    static QStringList Names(TfrmRiepilogo* w) {
        QStringList names;
        for (const QString& l : Lines(w))
            names << Campo01Of(l);
        return names;
    }
};

// A code of blanks only means all codes, and the title says so. The records dated 29/02 and 01/04
// fall outside 1–31 March, and "15-03-2024", written in the wrong form, is left out. The rest keep
// archive order d, b, a rather than being sorted. Focus lands on the find box.
TEST_F(ResultWindow, BlankFilterListsTheIntervalInArchiveOrder) {
    WriteArchive({{"d", "Z", "01/03/2024"},
                  {"before", "Z", "29/02/2024"},
                  {"b", "", "31/03/2024"},
                  {"after", "Z", "01/04/2024"},
                  {"a", "Y", "15/03/2024"},
                  {"bad date", "Z", "15-03-2024"}});
    Summary("  ", "01", "Marzo", "31", "Marzo", [](TfrmRiepilogo* w) {
        EXPECT_EQ(Names(w), (QStringList{"d", "b", "a"}));
        EXPECT_EQ(w->ui.titTipologia->text(), QStringLiteral("Tutti i codici"));
        EXPECT_EQ(w->ui.lblTotCosti->text(), QStringLiteral("3"));
        EXPECT_EQ(w->ui.lblIntervallo->text(),
                  QStringLiteral("Dal   01/03/2024   al   31/03/2024"));
        EXPECT_EQ(w->focusWidget(), w->ui.txtTrova);
    });
    // Once the result window has closed, the criteria window's wait text is hidden and its code
    // box still holds the two blanks.
    EXPECT_FALSE(frmMenuRiepilogo->ui.lblAttendere->isVisible());
    EXPECT_EQ(frmMenuRiepilogo->ui.txtTipologia->text(), QStringLiteral("  "));
}

// With filter "ab", a code must contain ab with A–Z case ignored. AB, XAB9, cAbo and x ab match,
// "a b" does not, and the May record is out of range, so the total is 4. The title shows the
// filter as typed. A leading blank stays part of the filter, so " ab" matches only "x ab".
TEST_F(ResultWindow, FilterIsASubstringOfTheCodeWithAToZFolded) {
    WriteArchive({{"1", "AB", "10/03/2024"},
                  {"2", "a b", "10/03/2024"},
                  {"3", "XAB9", "10/03/2024"},
                  {"4", "cAbo", "10/03/2024"},
                  {"5", "x ab", "10/03/2024"},
                  {"6", "AB", "10/05/2024"}});
    Summary("ab", "01", "Marzo", "31", "Marzo", [](TfrmRiepilogo* w) {
        EXPECT_EQ(Names(w), (QStringList{"1", "3", "4", "5"}));
        EXPECT_EQ(w->ui.titTipologia->text(), QStringLiteral("ab"));
        EXPECT_EQ(w->ui.lblTotCosti->text(), QStringLiteral("4"));
    });
    Summary(" ab", "01", "Marzo", "31", "Marzo",
            [](TfrmRiepilogo* w) { EXPECT_EQ(Names(w), (QStringList{"5"})); });
}

// When there is no archive file, one is created empty. The window shows no lines, total 0, "- - -"
// as the title for an empty code, and the interval. A directory where the file should be cannot be
// opened: the interval gives way to its gg/mm/aaaa placeholder and focus stays out of the window's
// boxes. Neither case shows a message.
TEST_F(ResultWindow, EmptyMissingAndUnopenableArchives) {
    Summary("", "01", "Gennaio", "31", "Dicembre", [](TfrmRiepilogo* w) {
        EXPECT_TRUE(Lines(w).isEmpty());
        EXPECT_EQ(w->ui.lblTotCosti->text(), QStringLiteral("0"));
        EXPECT_EQ(w->ui.titTipologia->text(), QStringLiteral("- - -"));
        EXPECT_EQ(w->ui.lblIntervallo->text(),
                  QStringLiteral("Dal   01/01/2024   al   31/12/2024"));
    });
    EXPECT_TRUE(folder.exists("Database.pro")); // created empty
    QFile::remove(folder.path("Database.pro"));
    // A directory with the archive's name makes the file impossible to open as a file.
    ASSERT_TRUE(QDir(folder.path("")).mkdir("Database.pro"));
    Summary("", "01", "Gennaio", "31", "Dicembre", [](TfrmRiepilogo* w) {
        EXPECT_TRUE(Lines(w).isEmpty());
        EXPECT_EQ(w->ui.lblTotCosti->text(), QStringLiteral("0"));
        EXPECT_EQ(w->ui.titTipologia->text(), QStringLiteral("- - -"));
        EXPECT_EQ(w->ui.lblIntervallo->text(), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
        // The focus is left where it is: no box of the window shows the caret.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_FALSE(w->ui.txtTrova->hasFocus());
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(!focus || focus == w || !w->isAncestorOf(focus))
            << focus->objectName().toStdString();
    });
    EXPECT_TRUE(dialogs.shown.empty());
}

// Answering No to the confirmation prints nothing; the second press, after the queued No is used
// up, prints. The memo holds the two list lines, then a separator, the interval and the total:
// five lines in all. Its height is five times 12.822, one step per line.
TEST_F(ResultWindow, PrintingAddsTheClosingLines) {
    FakeReportOutput reports;
    WriteArchive({{"a", "X", "01/03/2024"}, {"b", "X", "02/03/2024"}});
    Summary("", "01", "Marzo", "31", "Marzo", [&](TfrmRiepilogo* w) {
        dialogs.answers = {qv::MsgButton::No};
        w->btnStampaClick();
        EXPECT_FALSE(reports.lastPrinted.has_value());
        ASSERT_EQ(dialogs.shown.back().kind, qv::MsgKind::Confirmation);
        EXPECT_EQ(dialogs.shown.back().text,
                  QStringLiteral("Si vuole stampare il presente riepilogo?"));

        w->btnStampaClick();
        ASSERT_TRUE(reports.lastPrinted.has_value());
        qv::TReport& r = *reports.lastPrinted;
        EXPECT_EQ(r.Memo("txtTitolo").Text(),
                  QStringLiteral("Riepilogo schede con codice identificativo: Tutti i codici"));
        const QStringList lines = r.Memo("txtRiepilogo").lines;
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines.mid(0, 2), Lines(w));
        EXPECT_EQ(lines[2], QStringLiteral("- - - - - - - - - - - - - - - -"));
        EXPECT_EQ(lines[3],
                  QStringLiteral("INTERVALLO SELEZIONATO:    Dal   01/03/2024   al   31/03/2024"));
        EXPECT_EQ(lines[4], QStringLiteral("TOTALE SCHEDE:  2"));
        EXPECT_NEAR(r.Memo("txtRiepilogo").height, 5 * 12.822, 1e-9);
    });
}

// An empty summary is refused with a single warning and not printed, unlike the search window's
// empty list in listwindows_test, which prints. Return in the find box adds no message.
TEST_F(ResultWindow, EmptySummaryIsNotPrintedAndReturnDoesNothing) {
    FakeReportOutput reports;
    Summary("", "01", "Marzo", "31", "Marzo", [&](TfrmRiepilogo* w) {
        w->btnStampaClick();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Warning);
        EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Operazione di stampa non applicabile: il "
                                                        "riepilogo non contiene nessuna voce."));
        EXPECT_FALSE(reports.lastPrinted.has_value());
        QTest::keyClick(w->ui.txtTrova, Qt::Key_Return);
        EXPECT_EQ(dialogs.shown.size(), 1u);
    });
}

// CatchHelp runs the help click and returns the title, text and owner window of the help it would
// show. The help source joins four paragraphs with CRLF CRLF. The shown text is compared with that
// same string as a QPlainTextEdit returns it. The result window stays open throughout.
TEST_F(ResultWindow, HelpShowsItsFourParagraphs) {
    Summary("", "01", "Marzo", "31", "Marzo", [&](TfrmRiepilogo* w) {
        const auto [title, text, owner] = CatchHelp([w] { w->imgGuidaClick(); });
        EXPECT_EQ(owner, w);
        EXPECT_EQ(title, QStringLiteral("Ricerca schede per intervallo di tempo."));
        const QString expected =
            QStringList{
                "L'applicazione Ricerca schede per intervallo di tempo permette di visualizzare il "
                "riepilogo delle schede registrate in un qualsiasi arco temporale all'interno di "
                "un anno solare.",
                "A tal fine è sufficiente indicare l'anno solare di interesse e il codice "
                "identificativo delle schede. Quest'ultimo può eventualmente essere omesso se si "
                "desidera ottenere il riepilogo delle schede a prescindere dal codice ad esse "
                "abbinato. Bisogna quindi specificare l'intervallo di tempo relativo al periodo da "
                "riepilogare e, infine, premere il pulsante Visualizza riepilogo.",
                "A questo punto, si ottiene l'elenco di tutte le schede registrate nell'arco di "
                "tempo selezionato unitamente al totale visualizzato in calce.",
                "Il riepilogo delle schede può essere stampato su carta facendo clic sull'apposito "
                "pulsante."}
                .join(QStringLiteral("\r\n\r\n"));
        EXPECT_EQ(qv::HelpRiepilogo().Text(), expected);
        QPlainTextEdit shown; // the memo shows line breaks its own way
        shown.setPlainText(expected);
        EXPECT_EQ(text, shown.toPlainText());
        EXPECT_TRUE(w->isVisible());
    });
}

} // namespace

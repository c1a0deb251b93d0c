/*
 * Drives the summary criteria window through its public ui members and btnVisualizzaClick. The
 * tests check what the window shows on opening, the order in which its checks refuse bad input
 * (with message and focus), the key filters and Return chain of its boxes, and the wait text. Fill
 * writes all five criteria in one call. FocusName turns focus held inside an editable combo back
 * into the combo's name, so expectations can name boxes. Messages are read from dialogs.shown,
 * which every looping test clears before each step.
 */
#include "app/frmavvio.h"
#include "lists/frmmenuriepilogo.h"
#include "tests/lists/summary_fixture.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace qvtest;

namespace {

// Separator between the two parts of the date and interval messages; the cases below build their
// full expected texts from it.
const QString kBreak = QStringLiteral("\n\r\n\r");

class CriteriaWindow : public SummaryTest {
protected:
    void SetUp() override {
        SummaryTest::SetUp();
        // Pending events are handled before the window pointer is taken and the tests start
        // reading it.
        QApplication::processEvents();
        w = frmMenuRiepilogo;
    }
    void Fill(const QString& year, const QString& sd, const QString& sm, const QString& ed,
              const QString& em) {
        w->ui.txtAnno->setText(year);
        // The two year labels get the same year as the box, matching the state that typing into
        // the box leaves behind (see KeyFiltersAndReturnChain).
        w->ui.lblAnnoInizio->setText(year);
        w->ui.lblAnnoFine->setText(year);
        // setEditText writes each combo's editable text directly instead of choosing an entry from
        // its list.
        w->ui.txtGiornoInizio->setEditText(sd);
        w->ui.txtMeseInizio->setEditText(sm);
        w->ui.txtGiornoFine->setEditText(ed);
        w->ui.txtMeseFine->setEditText(em);
    }
    // Where the focus is, as the name of the box that holds it.
    QString FocusName() const {
        // An editable QComboBox keeps its focus in an inner QLineEdit, so the loop climbs from
        // such a line edit to the combo. For example, focus in the edit of txtGiornoInizio yields
        // "txtGiornoInizio". Any other widget is named as it is, and no focus at all gives an
        // empty string.
        QWidget* f = w->focusWidget();
        while (f && qobject_cast<QLineEdit*>(f) && f->parentWidget() &&
               qobject_cast<QComboBox*>(f->parentWidget()))
            f = f->parentWidget();
        return f ? f->objectName() : QString();
    }
    TfrmMenuRiepilogo* w = nullptr;
};

// On showing, all three year widgets read 2024 and focus is on the code box. After exiting and
// reopening from the start window, the typed code is kept, but the year is reset even though 1999
// was filled in. Every day and month combo is emptied with no entry chosen.
TEST_F(CriteriaWindow, ShowingStartsFromTheCurrentYearAndKeepsTheCode) {
    EXPECT_EQ(w->ui.txtAnno->text(), QStringLiteral("2024"));
    EXPECT_EQ(w->ui.lblAnnoInizio->text(), QStringLiteral("2024"));
    EXPECT_EQ(w->ui.lblAnnoFine->text(), QStringLiteral("2024"));
    EXPECT_EQ(FocusName(), QStringLiteral("txtTipologia"));
    w->ui.txtTipologia->setText(QStringLiteral("CLIENTE"));
    Fill("1999", "01", "Marzo", "02", "Aprile");
    w->ui.btnEsci->click();
    frmAvvio->ui.cmdClienti->click();
    EXPECT_EQ(w->ui.txtTipologia->text(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(w->ui.txtAnno->text(), QStringLiteral("2024"));
    for (QComboBox* c :
         {w->ui.txtGiornoInizio, w->ui.txtMeseInizio, w->ui.txtGiornoFine, w->ui.txtMeseFine}) {
        EXPECT_EQ(c->currentText(), QString());
        EXPECT_EQ(c->currentIndex(), -1);
    }
}

// Each case is valid up to one point, so together they show which check comes first. The order is:
// year length, start day, start month, end day, end month, existence of the start date, existence
// of the end date, and last the order of the two dates. Missing parts give a Warning and move
// focus to that box; date errors give a Plain message.
TEST_F(CriteriaWindow, ChecksRefuseInOrderWithTheirMessageAndFocus) {
    const QString validDate = QStringLiteral(
        "Per poter visualizzare il riepilogo è necessario indicare una data valida.");
    // A blank month " " counts as missing. 29/02/2023 fails because 2023 is not a leap year, while
    // 29 February 2024 passes and lets the check reach the nonexistent 31 June end date. The
    // reversed interval sends focus back to txtTipologia.
    struct Case {
        QStringList input; // year, start day, start month, end day, end month
        qv::MsgKind kind;
        QString message;
        QString focus;
    } cases[] = {
        {{"202", "01", "Marzo", "02", "Marzo"},
         qv::MsgKind::Warning,
         "Attenzione: indicare l'anno solare utilizzando quattro cifre.",
         "txtAnno"},
        {{"2024", "", "", "", ""},
         qv::MsgKind::Warning,
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a "
         "cascata.",
         "txtGiornoInizio"},
        {{"2024", "01", " ", "", ""},
         qv::MsgKind::Warning,
         "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.",
         "txtMeseInizio"},
        {{"2024", "01", "Marzo", "", ""},
         qv::MsgKind::Warning,
         "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.",
         "txtGiornoFine"},
        {{"2024", "01", "Marzo", "05", ""},
         qv::MsgKind::Warning,
         "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.",
         "txtMeseFine"},
        {{"2024", "31", "Aprile", "05", "Maggio"},
         qv::MsgKind::Plain,
         "Attenzione: la data 31/04/2024 di inizio intervallo non esiste." + kBreak + validDate,
         "txtGiornoInizio"},
        {{"2023", "29", "Febbraio", "05", "Maggio"},
         qv::MsgKind::Plain,
         "Attenzione: la data 29/02/2023 di inizio intervallo non esiste." + kBreak + validDate,
         "txtGiornoInizio"},
        {{"2024", "29", "Febbraio", "31", "Giugno"},
         qv::MsgKind::Plain,
         "Attenzione: la data 31/06/2024 di fine intervallo non esiste." + kBreak + validDate,
         "txtGiornoFine"},
        {{"2024", "10", "Marzo", "09", "Marzo"},
         qv::MsgKind::Plain,
         "Attenzione: la data di fine intervallo (09/03/2024) non può essere anteriore a quella di "
         "inizio intervallo (10/03/2024)." +
             kBreak +
             "Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo "
             "valido.",
         "txtTipologia"},
    };
    for (const Case& c : cases) {
        dialogs.shown.clear();
        Fill(c.input[0], c.input[1], c.input[2], c.input[3], c.input[4]);
        // Focus goes to the code box first, so the expected focus shows where each refusal moved
        // it.
        w->ui.txtTipologia->setFocus();
        // The wait text is shown by hand to prove that a refusal hides it again.
        w->ui.lblAttendere->show();
        w->btnVisualizzaClick();
        // Exactly one message per refusal: once a check fails, no later check may add another.
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(dialogs.shown[0].kind, c.kind) << c.message.toStdString();
        EXPECT_EQ(dialogs.shown[0].text, c.message);
        EXPECT_EQ(FocusName(), c.focus) << c.message.toStdString();
        EXPECT_FALSE(w->ui.lblAttendere->isVisible());
    }
}

// Two intervals are accepted whatever the capitals of the month names: a same-day one on 29
// February of a leap year and a wide one. Each opens TfrmRiepilogo modally with no message.
// Afterwards the date labels hold the last run's dates in dd/mm/yyyy form, and lblFile holds the
// archive path in the test folder.
TEST_F(CriteriaWindow, ValidIntervalsOpenTheResultWindowWithTheDatesAndPath) {
    for (const QStringList& in : {QStringList{"2024", "29", "febbraio", "29", "Febbraio"},
                                  QStringList{"2024", "01", "MARZO", "31", "Dicembre"}}) {
        dialogs.shown.clear();
        Fill(in[0], in[1], in[2], in[3], in[4]);
        bool opened = false;
        // The modal callback records whether the result window opened and then closes it, so
        // btnVisualizzaClick can return.
        WhenModal([&opened](QWidget* modal) {
            opened = modal->objectName() == QLatin1String("TfrmRiepilogo");
            static_cast<qv::TForm*>(modal)->close();
        });
        w->btnVisualizzaClick();
        EXPECT_TRUE(opened);
        EXPECT_TRUE(dialogs.shown.empty());
    }
    EXPECT_EQ(w->ui.lblDataInizio->text(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(w->ui.lblDataFine->text(), QStringLiteral("31/12/2024"));
    EXPECT_EQ(w->ui.lblFile->text(), folder.path("Database.pro"));
    EXPECT_EQ(w->ui.txtMeseInizio->currentText(), QStringLiteral("MARZO")); // kept as typed
}

// Only digits get into the year box, so "1a9 .9-8" becomes "1998". Backspace then leaves "199",
// Left puts the caret before the last 9, and Delete removes it, giving "19". The code box takes
// any text. Return moves focus through year, code, start day, start month, end day, end month and
// the button. Keys typed into a day combo change nothing there.
TEST_F(CriteriaWindow, KeyFiltersAndReturnChain) {
    w->ui.txtAnno->clear();
    w->ui.txtAnno->setFocus();
    QTest::keyClicks(w->ui.txtAnno, QStringLiteral("1a9 .9-8"));
    EXPECT_EQ(w->ui.txtAnno->text(), QStringLiteral("1998"));
    EXPECT_EQ(w->ui.lblAnnoInizio->text(), QStringLiteral("1998")); // mirrored on key release
    QTest::keyClick(w->ui.txtAnno, Qt::Key_Backspace);
    QTest::keyClick(w->ui.txtAnno, Qt::Key_Left);
    QTest::keyClick(w->ui.txtAnno, Qt::Key_Delete);
    EXPECT_EQ(w->ui.txtAnno->text(), QStringLiteral("19"));
    QTest::keyClick(w->ui.txtAnno, Qt::Key_Return);
    EXPECT_EQ(FocusName(), QStringLiteral("txtTipologia"));
    QTest::keyClicks(w->ui.txtTipologia, QStringLiteral("a b-1"));
    EXPECT_EQ(w->ui.txtTipologia->text(), QStringLiteral("a b-1"));
    QTest::keyClick(w->ui.txtTipologia, Qt::Key_Return);
    EXPECT_EQ(FocusName(), QStringLiteral("txtGiornoInizio"));
    QTest::keyClicks(w->ui.txtGiornoInizio, QStringLiteral("12"));
    EXPECT_EQ(w->ui.txtGiornoInizio->currentText(), QString()); // chosen from the list only
    for (const char* next : {"txtMeseInizio", "txtGiornoFine", "txtMeseFine", "btnVisualizza"}) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(FocusName(), QLatin1String(next));
    }
}

// Text set straight into a combo, as a paste would, is judged when focus leaves. A single digit
// "1" and "32" are cleared, while "07" stays. A month name stays with its leading blank and
// capitals, while the partial "Marz" is cleared.
TEST_F(CriteriaWindow, PastedDaysAndMonthsAreCheckedOnLeaving) {
    struct Case {
        QComboBox* box;
        QString text;
        QString kept;
    } cases[] = {
        {w->ui.txtGiornoInizio, "1", ""},  {w->ui.txtGiornoInizio, "32", ""},
        {w->ui.txtGiornoFine, "07", "07"}, {w->ui.txtMeseInizio, " MARZO", " MARZO"},
        {w->ui.txtMeseFine, "Marz", ""},
    };
    for (const Case& c : cases) {
        // Focus goes into the box and then away to the code box; leaving the box is what runs the
        // check.
        c.box->setFocus();
        c.box->setEditText(c.text);
        w->ui.txtTipologia->setFocus();
        EXPECT_EQ(c.box->currentText(), c.kept) << c.text.toStdString();
    }
}

// The wait text appears on the mouse press. It is hidden again once the result window, opened by
// the release, has been closed.
TEST_F(CriteriaWindow, WaitTextShowsOnPressAndGoesWithTheResultWindow) {
    Fill("2024", "01", "Marzo", "02", "Marzo");
    EXPECT_FALSE(w->ui.lblAttendere->isVisible());
    QTest::mousePress(w->ui.btnVisualizza, Qt::LeftButton);
    EXPECT_TRUE(w->ui.lblAttendere->isVisible());
    // Registered before the release, because the click completes on release and only then opens
    // the modal window.
    WhenModal([](QWidget* modal) { static_cast<qv::TForm*>(modal)->close(); });
    QTest::mouseRelease(w->ui.btnVisualizza, Qt::LeftButton);
    EXPECT_FALSE(w->ui.lblAttendere->isVisible());
}

} // namespace

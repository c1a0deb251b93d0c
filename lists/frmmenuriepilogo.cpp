/*
 * Collects the summary's criteria and checks them before the result window opens. The year box
 * takes digits only and is mirrored into both year labels; the day and month boxes take only list
 * items, and anything else is wiped on leaving. On a click Checked builds both dates into
 * lblDataInizio and lblDataFine, the archive path goes into lblFile, and the result window, opened
 * modally, reads those labels back through frmMenuRiepilogo. The wait text appears on the button's
 * mouse press and hides on a refusal, on a failure or when the result window closes.
 */
#include "lists/frmmenuriepilogo.h"

#include "app/frmavvio.h"
#include "archive/archive.h"
#include "lists/frmriepilogo.h"
#include "lists/period.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/onelinebox.h"
#include "platform/text.h"

#include <QKeyEvent>
#include <QLineEdit>

// The result window reads the criteria labels through this pointer when it shows.
TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;

namespace {
// Separates a refusal's first sentence from the closing advice.
const QString kBreak = QStringLiteral("\n\r\n\r");
const QString kValidDate =
    QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
} // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    SetMaximizedFrame();
    SetGradient(QColor(QStringLiteral("#B3C2D1")), QColor(Qt::white));
    SetHandCursor({ui.btnEsci, ui.btnVisualizza});
    for (QComboBox* c : {ui.txtGiornoInizio, ui.txtGiornoFine})
        c->addItems(qv::DayItems());
    for (QComboBox* c : {ui.txtMeseInizio, ui.txtMeseFine})
        c->addItems(qv::MonthItems());
    for (QComboBox* c : {ui.txtGiornoInizio, ui.txtMeseInizio, ui.txtGiornoFine, ui.txtMeseFine}) {
        // The box keeps whatever text it holds; only its own check on leaving changes it.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
    }
    SetFocusFrame(ui.txtAnno, ui.effAnno);
    SetFocusFrame(ui.txtTipologia, ui.effTipologia);
    SetFocusFrame(ui.txtGiornoInizio, ui.effGiornoInizio);
    SetFocusFrame(ui.txtMeseInizio, ui.effMeseInizio);
    SetFocusFrame(ui.txtGiornoFine, ui.effGiornoFine);
    SetFocusFrame(ui.txtMeseFine, ui.effMeseFine);
    // Return leads through the boxes to the button, which it does not press.
    SetReturnOrder({ui.txtAnno, ui.txtTipologia, ui.txtGiornoInizio, ui.txtMeseInizio,
                    ui.txtGiornoFine, ui.txtMeseFine, ui.btnVisualizza},
                   ReturnEnd::Stops, ReturnKey::Swallowed);
    // The press comes before the click, so eventFilter can show the wait text before Checked and
    // the archive read run.
    ui.btnVisualizza->installEventFilter(this);
    connect(ui.btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnEsciClick);
    connect(ui.btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
    FormCreate();
}

void TfrmMenuRiepilogo::FormCreate() {
    qv::FormCreateDates();
    // The year box takes four characters, the length Checked demands.
    ui.txtAnno->setMaxLength(4);
    qv::SetOneLineBox(ui.txtTipologia, 30);
    ui.txtGiornoInizio->lineEdit()->setMaxLength(2);
    ui.txtMeseInizio->lineEdit()->setMaxLength(9);
    ui.txtGiornoFine->lineEdit()->setMaxLength(2);
    ui.txtMeseFine->lineEdit()->setMaxLength(9);
}

void TfrmMenuRiepilogo::FormShow() {
    for (QComboBox* c : {ui.txtGiornoInizio, ui.txtMeseInizio, ui.txtGiornoFine, ui.txtMeseFine}) {
        // No item stays chosen and the edit text is emptied, so no day or month carries over from
        // the previous summary.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    // Each show starts from the current year, both in the box and on the two labels the dates are
    // built from.
    const QString year = qv::Today().toString(QStringLiteral("yyyy"));
    ui.txtAnno->setText(year);
    ui.lblAnnoInizio->setText(year);
    ui.lblAnnoFine->setText(year);
    ui.txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::FormClose() {
    frmAvvio->Show();
}

void TfrmMenuRiepilogo::btnEsciClick() {
    Close();
}

// A day or month not among the list items is wiped on leaving, so Checked later finds the box
// empty and asks for it from the list.
void TfrmMenuRiepilogo::Exit(QWidget* control) {
    if (control == ui.txtAnno) {
        MirrorYear();
    } else if (control == ui.txtGiornoInizio || control == ui.txtGiornoFine) {
        auto* box = static_cast<QComboBox*>(control);
        if (!qv::IsDayItem(box->currentText()))
            box->setEditText(QString());
    } else if (control == ui.txtMeseInizio || control == ui.txtMeseFine) {
        auto* box = static_cast<QComboBox*>(control);
        if (qv::MonthNumber(box->currentText()).isEmpty())
            box->setEditText(QString());
    }
}

// Checked builds the dates from these labels, not from the box, so they must follow every change
// of the year.
void TfrmMenuRiepilogo::MirrorYear() {
    const QString year = qv::Trim(ui.txtAnno->text());
    ui.lblAnnoInizio->setText(year);
    ui.lblAnnoFine->setText(year);
}

// A true result keeps the key from the box. In the year box only digits without Ctrl and the four
// editing keys pass, so 'a', Ctrl+1 and Home are all refused.
bool TfrmMenuRiepilogo::KeyDown(QWidget* control, QKeyEvent* e) {
    const int key = e->key();
    // Moving between boxes with Tab is the window's business, not the box's.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    if (control == ui.txtAnno) {
        const bool editing = key == Qt::Key_Backspace || key == Qt::Key_Delete ||
                             key == Qt::Key_Left || key == Qt::Key_Right;
        const QString typed = e->text();
        const bool digit = typed.size() == 1 && typed[0] >= QLatin1Char('0') &&
                           typed[0] <= QLatin1Char('9') && !(e->modifiers() & Qt::ControlModifier);
        return !(editing || digit);
    }
    // Days and months are chosen from the list only.
    return control == ui.txtGiornoInizio || control == ui.txtMeseInizio ||
           control == ui.txtGiornoFine || control == ui.txtMeseFine;
}

// Mirroring on each key release keeps the labels in step while typing, not only on leaving.
void TfrmMenuRiepilogo::KeyUp(QWidget* control, QKeyEvent*) {
    if (control == ui.txtAnno)
        MirrorYear();
}

// The press is only observed here; what becomes of it is left to TForm.
bool TfrmMenuRiepilogo::eventFilter(QObject* watched, QEvent* e) {
    if (watched == ui.btnVisualizza && e->type() == QEvent::MouseButtonPress)
        btnVisualizzaMouseDown();
    return TForm::eventFilter(watched, e);
}

// The wait text is hidden again by Refuse, by the failure branch of btnVisualizzaClick and by the
// result window's close.
void TfrmMenuRiepilogo::btnVisualizzaMouseDown() {
    ui.lblAttendere->show();
}

void TfrmMenuRiepilogo::Refuse(qv::MsgKind kind, const QString& message, QWidget* focus) {
    qv::MessageDlg(kind, message, this);
    if (focus)
        focus->setFocus();
    ui.lblAttendere->hide();
}

// The checks run in a fixed order and the first one to fail refuses and returns false: year
// length, the four boxes, start date, end date, then their order.
bool TfrmMenuRiepilogo::Checked() {
    using K = qv::MsgKind;
    if (ui.txtAnno->text().size() != 4) {
        Refuse(K::Warning,
               QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."),
               ui.txtAnno);
        return false;
    }
    const struct {
        QComboBox* box;
        const char* message;
    } required[] = {
        {ui.txtGiornoInizio, "Attenzione: indicare il giorno di inizio intervallo selezionandolo "
                             "dall'elenco a cascata."},
        {ui.txtMeseInizio,
         "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
        {ui.txtGiornoFine,
         "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
        {ui.txtMeseFine,
         "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
    };
    // The first empty box, in the order start day, start month, end day, end month, gets the
    // message and the focus.
    for (const auto& r : required)
        if (qv::Trim(r.box->currentText()).isEmpty()) {
            Refuse(K::Warning, QString::fromUtf8(r.message), r.box);
            return false;
        }
    // Both dates take the same mirrored year, so the interval never spans two years; a day its
    // month lacks, such as a 31st in a 30-day month, fails IsDate.
    ui.lblDataInizio->setText(qv::PeriodDateText(ui.txtGiornoInizio->currentText(),
                                                 ui.txtMeseInizio->currentText(),
                                                 ui.lblAnnoInizio->text()));
    const QString start = qv::Trim(ui.lblDataInizio->text());
    if (!qv::IsDate(ui.lblDataInizio->text())) {
        Refuse(K::Plain,
               QStringLiteral("Attenzione: la data ") + start +
                   QStringLiteral(" di inizio intervallo non esiste.") + kBreak + kValidDate,
               ui.txtGiornoInizio);
        return false;
    }
    ui.lblDataFine->setText(qv::PeriodDateText(
        ui.txtGiornoFine->currentText(), ui.txtMeseFine->currentText(), ui.lblAnnoFine->text()));
    const QString end = qv::Trim(ui.lblDataFine->text());
    if (!qv::IsDate(ui.lblDataFine->text())) {
        Refuse(K::Plain,
               QStringLiteral("Attenzione: la data ") + end +
                   QStringLiteral(" di fine intervallo non esiste.") + kBreak + kValidDate,
               ui.txtGiornoFine);
        return false;
    }
    // Equal dates pass, giving a one-day interval. No box takes the focus, since either end may be
    // the wrong one.
    if (qv::StrToDate(start) > qv::StrToDate(end)) {
        Refuse(K::Plain,
               QStringLiteral("Attenzione: la data di fine intervallo (") + end +
                   QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") +
                   start + QStringLiteral(").") + kBreak +
                   QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare un "
                                  "intervallo di tempo valido."),
               nullptr);
        return false;
    }
    return true;
}

void TfrmMenuRiepilogo::btnVisualizzaClick() {
    try {
        // Emptied first, so a refused check leaves no dates from an earlier run in the labels.
        ui.lblDataInizio->setText(QString());
        ui.lblDataFine->setText(QString());
        if (!Checked())
            return;
        // The result window reads the archive path from this label.
        ui.lblFile->setText(qv::ArchivePath());
        qv::OpenModal<TfrmRiepilogo>(this);
    } catch (const std::exception&) {
        qv::ShowMessage(QStringLiteral("Attenzione: il file di archivio non risulta accessibile."),
                        this);
        ui.lblAttendere->hide();
    }
}

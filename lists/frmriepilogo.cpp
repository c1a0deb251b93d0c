#include "lists/frmriepilogo.h"

#include "app/frmguida.h"
#include "app/helptexts.h"
#include "lists/frmmenuriepilogo.h"
#include "lists/summary.h"
#include "platform/dates.h"
#include "platform/gui/dialogs.h"
#include "platform/text.h"
#include "reports/listprint.h"

TfrmRiepilogo* frmRiepilogo = nullptr;

namespace {

qv::ListModule& Module() {
    static qv::ListModule module;
    return module;
}

} // namespace

const QString& TfrmRiepilogo::LastFindKey() {
    return Module().lastFindKey;
}

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    // No Return handler and no double click here: the panel gets neither.
    m_panel = new qv::TListPanel(ui.lstRecords, ui.txtTrova, ui.btnTrova, Module().lastFindKey,
                                 qv::TListPanel::Order::Archive, this);
    SetMaximizedFrame();
    SetGradient(QColor(QStringLiteral("#B3C2D1")), QColor(Qt::white));
    SetHandCursor({ui.btnTrova, ui.btnStampa, ui.btnEsci, ui.imgGuida});
    connect(ui.btnTrova, &QPushButton::clicked, this, &TfrmRiepilogo::btnTrovaClick);
    connect(ui.btnStampa, &QPushButton::clicked, this, &TfrmRiepilogo::btnStampaClick);
    connect(ui.imgGuida, &QPushButton::clicked, this, &TfrmRiepilogo::imgGuidaClick);
    connect(ui.btnEsci, &QPushButton::clicked, this, &TfrmRiepilogo::btnEsciClick);
    FormCreate();
}

void TfrmRiepilogo::FormCreate() {
    qv::FormCreateDates();
}

void TfrmRiepilogo::FormShow() {
    // The find box gets the focus only once the selection has been made. Until then the
    // window keeps it itself, or Qt would hand it to the first tab stop as the window comes up.
    setFocus();
    try {
        m_panel->ResetFind();
        const auto& criteria = frmMenuRiepilogo->ui;
        qv::SummarySelection selection(criteria.txtTipologia->text(),
                                       qv::StrToDate(criteria.lblDataInizio->text()),
                                       qv::StrToDate(criteria.lblDataFine->text()));
        // The title and the total follow the reading, so a failure part-way leaves them
        // describing the lines already shown. Nothing is painted while the archive is read,
        // so they are written once it ends, not once per record.
        int listed = 0;
        const auto showProgress = [this, &selection, &listed] {
            if (!selection.Title().isEmpty())
                ui.titTipologia->setText(selection.Title());
            if (listed > 0)
                ui.lblTotCosti->setText(QString::number(listed));
        };
        try {
            m_panel->Fill(
                Module().archive,
                [&selection, &listed](const qv::TScheda& record) {
                    const bool admitted = selection.Admits(record);
                    listed += admitted ? 1 : 0;
                    return admitted;
                },
                qv::Trim(criteria.lblFile->text()));
        } catch (...) {
            showProgress();
            throw;
        }
        showProgress();
        ui.lblIntervallo->setText(
            qv::IntervalText(criteria.lblDataInizio->text(), criteria.lblDataFine->text()));
        ui.txtTrova->setFocus();
    } catch (const std::exception&) {
        // The window opens all the same, with whatever could be read.
    }
}

void TfrmRiepilogo::btnTrovaClick() {
    m_panel->btnTrovaClick();
}

void TfrmRiepilogo::btnStampaClick() {
    const int count = m_panel->Model().rowCount();
    if (count == 0) {
        qv::MessageDlg(qv::MsgKind::Warning,
                       QStringLiteral("Operazione di stampa non applicabile: il riepilogo non "
                                      "contiene nessuna voce."),
                       this);
        return;
    }
    if (!qv::Confirm(QStringLiteral("Si vuole stampare il presente riepilogo?"), this))
        return;
    QStringList lines = m_panel->Model().Lines();
    lines << QStringLiteral("- - - - - - - - - - - - - - - -")
          << QStringLiteral("INTERVALLO SELEZIONATO:    ") + qv::Trim(ui.lblIntervallo->text())
          << QStringLiteral("TOTALE SCHEDE:  ") + qv::Trim(ui.lblTotCosti->text());
    PrintList(this,
              QStringLiteral("Riepilogo schede con codice identificativo: ") +
                  qv::Trim(ui.titTipologia->text()),
              lines);
}

void TfrmRiepilogo::imgGuidaClick() {
    TfrmGuida::ShowTopic(this, qv::HelpRiepilogo());
}

void TfrmRiepilogo::btnEsciClick() {
    Close();
}

void TfrmRiepilogo::FormClose() {
    m_panel->Clear();
    frmMenuRiepilogo->ui.lblAttendere->hide();
}

/*
 * Builds the record print window on its own report template in a fixed 364 by 287 frame over its
 * owner. It wires Annulla and Stampa. Stampa fills the report with the editor's on-screen record,
 * prepares it, sends it to the printer and closes. RecordOnScreenOfEditor gathers that record from
 * the editor's widgets.
 */
#include "reports/frmstampadatabase.h"

#include "archive/frmdatabase.h"
#include "platform/clock.h"
#include "platform/gui/application.h"
#include "platform/gui/reportoutput.h"

TfrmStampaDatabase* frmStampaDatabase = nullptr;

TfrmStampaDatabase::TfrmStampaDatabase(QWidget* owner)
    : TForm(owner),
      repScheda(qv::LoadReport(QStringLiteral(":/reports/frmstampadatabase.report"))) {
    ui.setupUi(this);
    SetFixedFrame(364, 287, Placement::Owner);
    SetGradient(QColor(0x5F, 0x9E, 0xA0), Qt::white);
    SetHandCursor({ui.btnAnnulla, ui.btnStampa});
    connect(ui.btnAnnulla, &QPushButton::clicked, this,
            [this] { qv::RunHandler([this] { btnAnnullaClick(); }); });
    connect(ui.btnStampa, &QPushButton::clicked, this,
            [this] { qv::RunHandler([this] { btnStampaClick(); }); });
    FormCreate();
}

void TfrmStampaDatabase::FormCreate() {
    qv::FormCreateDates();
}

void TfrmStampaDatabase::btnAnnullaClick() {
    Close();
}

void TfrmStampaDatabase::btnStampaClick() {
    qv::FillRecordReport(repScheda, RecordOnScreenOfEditor(), qv::Now());
    repScheda.Prepare();
    // Whether the print dialog was cancelled makes no difference: the window closes.
    qv::PrintReport(repScheda, this);
    Close();
}

qv::RecordOnScreen RecordOnScreenOfEditor() {
    // frmDatabase must already be created: its ui and its field widgets are read directly.
    const Ui::TfrmDatabase& e = frmDatabase->ui;
    qv::RecordOnScreen r;
    // The twenty fields, then code, date and note.
    size_t row = 0;
    // Each call fills the next of the 23 rows, so the order of the calls sets which titCampoNN and
    // txtCampoNN memo each entry lands in.
    const auto add = [&](const QLabel* title, const QLineEdit* box) {
        r.titles[row] = title->text();
        r.values[row] = box->text();
        ++row;
    };
    const auto& titles = frmDatabase->FieldTitles();
    const auto& boxes = frmDatabase->FieldBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        add(titles[i], boxes[i]);
    add(e.titCodice, e.txtCodice);
    add(e.titData, e.txtData);
    add(e.titNote, e.txtNote);
    r.flagged = e.chkSegnala->isChecked();
    return r;
}

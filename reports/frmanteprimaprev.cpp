#include "reports/frmanteprimaprev.h"

#include "platform/clock.h"
#include "platform/gui/application.h"
#include "platform/gui/reportoutput.h"
#include "reports/frmstampadatabase.h"
#include "reports/recordreport.h"

TfrmAnteprimaPrev* frmAnteprimaPrev = nullptr;

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner)
    : TForm(owner), repScheda(qv::LoadReport(QStringLiteral(":/reports/frmanteprimaprev.report"))) {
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

void TfrmAnteprimaPrev::FormCreate() {
    qv::FormCreateDates();
}

void TfrmAnteprimaPrev::btnAnnullaClick() {
    Close();
}

void TfrmAnteprimaPrev::btnStampaClick() {
    qv::FillRecordReport(repScheda, RecordOnScreenOfEditor(), qv::Now());
    repScheda.Prepare();
    qv::PreviewReport(repScheda, this);
    Close();
}

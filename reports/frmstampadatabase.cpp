#include "reports/frmstampadatabase.h"

#include "platform/gui/reportoutput.h"

TfrmStampaDatabase* frmStampaDatabase = nullptr;

TfrmStampaDatabase::TfrmStampaDatabase(QWidget* owner)
    : TfrmReportScheda(owner, QStringLiteral(":/reports/frmstampadatabase.report")) {
    ui.setupUi(this);
    SetUp(ui.btnAnnulla, ui.btnStampa);
}

void TfrmStampaDatabase::Output() {
    // Whether the print dialog was cancelled makes no difference: the window closes.
    qv::PrintReport(repScheda, this);
}

/*
 * Sets up the record preview window on its own report template and sends the prepared report to
 * the on-screen preview.
 */
#include "reports/frmanteprimaprev.h"

#include "platform/gui/reportoutput.h"

TfrmAnteprimaPrev* frmAnteprimaPrev = nullptr;

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner)
    : TfrmReportScheda(owner, QStringLiteral(":/reports/frmanteprimaprev.report")) {
    ui.setupUi(this);
    SetUp(ui.btnAnnulla, ui.btnStampa);
}

void TfrmAnteprimaPrev::Output() {
    qv::PreviewReport(repScheda, this);
}

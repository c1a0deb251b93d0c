#include "reports/frmreportscheda.h"

#include "archive/frmdatabase.h"
#include "platform/clock.h"
#include "platform/gui/application.h"

#include <QPushButton>

TfrmReportScheda::TfrmReportScheda(QWidget* owner, const QString& reportTemplate)
    : TForm(owner), repScheda(qv::LoadReport(reportTemplate)) {}

void TfrmReportScheda::SetUp(QPushButton* btnAnnulla, QPushButton* btnStampa) {
    SetFixedFrame(width(), height(), Placement::Owner); // the size the layout gives
    SetGradient(QColor(0x5F, 0x9E, 0xA0), Qt::white);
    SetHandCursor({btnAnnulla, btnStampa});
    connect(btnAnnulla, &QPushButton::clicked, this,
            [this] { qv::RunHandler([this] { btnAnnullaClick(); }); });
    connect(btnStampa, &QPushButton::clicked, this,
            [this] { qv::RunHandler([this] { btnStampaClick(); }); });
    FormCreate();
}

void TfrmReportScheda::FormCreate() {
    qv::FormCreateDates();
}

void TfrmReportScheda::btnAnnullaClick() {
    Close();
}

void TfrmReportScheda::btnStampaClick() {
    qv::FillRecordReport(repScheda, RecordOnScreenOfEditor(), qv::Now());
    repScheda.Prepare();
    Output();
    Close();
}

qv::RecordOnScreen RecordOnScreenOfEditor() {
    const Ui::TfrmDatabase& e = frmDatabase->ui;
    qv::RecordOnScreen r;
    r.titles = {
        e.titCampo01->text(), e.titCampo02->text(), e.titCampo03->text(), e.titCampo04->text(),
        e.titCampo05->text(), e.titCampo06->text(), e.titCampo07->text(), e.titCampo08->text(),
        e.titCampo09->text(), e.titCampo10->text(), e.titCampo11->text(), e.titCampo12->text(),
        e.titCampo13->text(), e.titCampo14->text(), e.titCampo15->text(), e.titCampo16->text(),
        e.titCampo17->text(), e.titCampo18->text(), e.titCampo19->text(), e.titCampo20->text(),
        e.titCodice->text(),  e.titData->text(),    e.titNote->text()};
    r.values = {
        e.txtCampo01->text(), e.txtCampo02->text(), e.txtCampo03->text(), e.txtCampo04->text(),
        e.txtCampo05->text(), e.txtCampo06->text(), e.txtCampo07->text(), e.txtCampo08->text(),
        e.txtCampo09->text(), e.txtCampo10->text(), e.txtCampo11->text(), e.txtCampo12->text(),
        e.txtCampo13->text(), e.txtCampo14->text(), e.txtCampo15->text(), e.txtCampo16->text(),
        e.txtCampo17->text(), e.txtCampo18->text(), e.txtCampo19->text(), e.txtCampo20->text(),
        e.txtCodice->text(),  e.txtData->text(),    e.txtNote->text()};
    r.flagged = e.chkSegnala->isChecked();
    return r;
}

/*
 * Shared code of the two record windows: the constructor loads the template, a subclass calls
 * SetUp once its layout exists, and Stampa fills, prepares and outputs the report, then closes.
 */
#include "reports/frmreportscheda.h"

#include "archive/frmdatabase.h"
#include "platform/clock.h"
#include "platform/gui/application.h"

#include <QPushButton>

TfrmReportScheda::TfrmReportScheda(QWidget* owner, const QString& reportTemplate)
    : TForm(owner), repScheda(qv::LoadReport(reportTemplate)) {}

void TfrmReportScheda::SetUp(QPushButton* btnAnnulla, QPushButton* btnStampa) {
    SetFixedFrame(Placement::Owner);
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
    // The report is filled before Prepare so that the prepared sheets show this record.
    qv::FillRecordReport(repScheda, RecordOnScreenOfEditor(), qv::Now());
    repScheda.Prepare();
    Output();
    Close();
}

qv::RecordOnScreen RecordOnScreenOfEditor() {
    // The editor's widgets are read directly, so frmDatabase must already exist when a record
    // window prints.
    const Ui::TfrmDatabase& e = frmDatabase->ui;
    qv::RecordOnScreen r;
    // The twenty fields, then code, date and note.
    size_t row = 0;
    // Each call fills the next row; after the loop and the three calls below, row is the box count
    // plus three, 23 for twenty fields.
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

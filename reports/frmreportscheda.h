#pragma once
// What the record print window and the record preview window share: the same small fixed
// window over the record editor, Annulla, and a button that fills the record report with
// the record on screen and hands it on. Only where the report goes differs.
#include "platform/gui/form.h"
#include "platform/report.h"
#include "reports/recordreport.h"

class QPushButton;

class TfrmReportScheda : public qv::TForm {
    Q_OBJECT
public:
    void btnAnnullaClick();
    // Fills and prepares the report, hands it on and closes the window.
    void btnStampaClick();

    // The window's copy of the record report.
    qv::TReport repScheda;

protected:
    TfrmReportScheda(QWidget* owner, const QString& reportTemplate);
    // Called by the window once its layout is set up, with its two buttons.
    void SetUp(QPushButton* btnAnnulla, QPushButton* btnStampa);
    void FormCreate();
    // Where the prepared report goes: the printer or the preview.
    virtual void Output() = 0;
};

// The record on screen in the record editor, as both record windows print it.
qv::RecordOnScreen RecordOnScreenOfEditor();

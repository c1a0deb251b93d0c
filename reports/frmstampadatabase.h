#pragma once
#include "platform/gui/form.h"
#include "platform/report.h"
#include "reports/recordreport.h"
#include "ui_frmstampadatabase.h"

// The record print window: prints the record that the record editor shows.
class TfrmStampaDatabase : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmStampaDatabase(QWidget* owner = nullptr);
    Ui::TfrmStampaDatabase ui;

    void btnAnnullaClick();
    void btnStampaClick();

    // The window's copy of the record report.
    qv::TReport repScheda;

protected:
    void FormCreate();
};

// The record on screen in the record editor, as both record windows print it.
qv::RecordOnScreen RecordOnScreenOfEditor();

extern TfrmStampaDatabase* frmStampaDatabase;

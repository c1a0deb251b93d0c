#pragma once
#include "reports/frmreportscheda.h"
#include "ui_frmstampadatabase.h"

// The record print window: prints the record that the record editor shows.
class TfrmStampaDatabase : public TfrmReportScheda {
    Q_OBJECT
public:
    explicit TfrmStampaDatabase(QWidget* owner = nullptr);
    Ui::TfrmStampaDatabase ui;

protected:
    void Output() override;
};

extern TfrmStampaDatabase* frmStampaDatabase;

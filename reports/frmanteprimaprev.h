#pragma once
#include "reports/frmreportscheda.h"
#include "ui_frmanteprimaprev.h"

// The record preview window: shows on screen the record that the record editor shows,
// as the print window would print it.
class TfrmAnteprimaPrev : public TfrmReportScheda {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget* owner = nullptr);
    Ui::TfrmAnteprimaPrev ui;

protected:
    void Output() override;
};

extern TfrmAnteprimaPrev* frmAnteprimaPrev;

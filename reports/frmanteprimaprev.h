#pragma once
#include "platform/gui/form.h"
#include "platform/report.h"
#include "ui_frmanteprimaprev.h"

// The record preview window: shows on screen the record that the record editor shows,
// as the print window would print it.
class TfrmAnteprimaPrev : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget* owner = nullptr);
    Ui::TfrmAnteprimaPrev ui;

    void btnAnnullaClick();
    void btnStampaClick();

    // The window's copy of the record report.
    qv::TReport repScheda;

protected:
    void FormCreate();
};

extern TfrmAnteprimaPrev* frmAnteprimaPrev;

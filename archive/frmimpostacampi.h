#pragma once
#include "platform/gui/form.h"
#include "ui_frmimpostacampi.h"

class TfrmImpostaCampi : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmImpostaCampi(QWidget* owner = nullptr);
    Ui::TfrmImpostaCampi ui;

protected:
    void FormCreate();
    void FormClose() override;
private:
    void btnAnnullaClick();
    void btnApplicaClick();
};

extern TfrmImpostaCampi* frmImpostaCampi;

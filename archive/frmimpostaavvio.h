#pragma once
#include "platform/gui/form.h"
#include "ui_frmimpostaavvio.h"

class TfrmImpostaAvvio : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmImpostaAvvio(QWidget* owner = nullptr);
    Ui::TfrmImpostaAvvio ui;

protected:
    void FormCreate();
    void FormClose() override;
private:
    void btnAnnullaClick();
    void btnApplicaClick();
};

extern TfrmImpostaAvvio* frmImpostaAvvio;

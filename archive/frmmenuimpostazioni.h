#pragma once
#include "platform/gui/form.h"
#include "ui_frmmenuimpostazioni.h"

class TfrmMenuImpostazioni : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmMenuImpostazioni(QWidget* owner = nullptr);
    Ui::TfrmMenuImpostazioni ui;

protected:
    void FormCreate();
    void FormClose() override;
private:
    void btnImpostaAvvioClick();
    void btnImpostaCampiClick();
    void imgEsciClick();
};

extern TfrmMenuImpostazioni* frmMenuImpostazioni;

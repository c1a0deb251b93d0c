#pragma once
#include "platform/gui/form.h"
#include "ui_frmmenuimpostazioni.h"

// The settings menu: leads from the start window to one of the two settings windows.
class TfrmMenuImpostazioni : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmMenuImpostazioni(QWidget* owner = nullptr);
    Ui::TfrmMenuImpostazioni ui;

    void btnImpostaAvvioClick();
    void btnImpostaCampiClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void FormCreate();
    void FormClose() override;
};

extern TfrmMenuImpostazioni* frmMenuImpostazioni;

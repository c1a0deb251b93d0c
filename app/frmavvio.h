#pragma once
#include "platform/gui/form.h"
#include "ui_frmavvio.h"

class TfrmAvvio : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* owner = nullptr);
    Ui::TfrmAvvio ui;

protected:
    void FormCreate();
    void FormClose() override;
private:
    void cmdImpostazioniClick();
    void cmdDatabaseClick();
    void cmdClientiClick();
    void imgEsciClick();
};

extern TfrmAvvio* frmAvvio;

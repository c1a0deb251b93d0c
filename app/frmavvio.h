#pragma once
#include "platform/gui/form.h"
#include "ui_frmavvio.h"

// The start window: the archive's name, picture and subtitle, and the way to every area
// of the program.
class TfrmAvvio : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* owner = nullptr);
    Ui::TfrmAvvio ui;

    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoWebClick();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;

private:
    void cmdImpostazioniClick();
    void cmdDatabaseClick();
    void cmdClientiClick();
    void imgEsciClick();
    void LoadLogo();
};

extern TfrmAvvio* frmAvvio;

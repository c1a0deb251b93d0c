#pragma once
#include "platform/gui/form.h"
#include "ui_frmcambiapassword.h"

class TfrmCambiaPassword : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* owner = nullptr);
    Ui::TfrmCambiaPassword ui;

protected:
    void FormCreate();
    void FormClose() override;
private:
    void cmdEsciClick();
};

extern TfrmCambiaPassword* frmCambiaPassword;

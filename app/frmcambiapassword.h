#pragma once
#include "platform/gui/form.h"
#include "ui_frmcambiapassword.h"

// The change-password window: old password, new one and its confirmation; a completed
// change rewrites the password store.
class TfrmCambiaPassword : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* owner = nullptr);
    Ui::TfrmCambiaPassword ui;

    void cmdOKClick();
    void cmdEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;
    void KeyUp(QWidget* control, QKeyEvent* e) override;

private:
    void UpdateOK();
};

extern TfrmCambiaPassword* frmCambiaPassword;

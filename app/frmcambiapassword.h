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
    void Enter(QWidget* control) override;
    void Exit(QWidget* control) override;
    bool KeyDown(QWidget* control, QKeyEvent* e) override;
    void KeyUp(QWidget* control, QKeyEvent* e) override;

private:
    void UpdateOK();
    QFrame* FrameOf(QWidget* control) const;
};

extern TfrmCambiaPassword* frmCambiaPassword;

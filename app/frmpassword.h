#pragma once
#include "platform/gui/form.h"
#include "ui_frmpassword.h"

#include <memory>

namespace qv {
class TIniFile;
}

// The access password window: the program's main window and the only one visible at start.
class TfrmPassword : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* owner = nullptr);
    ~TfrmPassword() override;
    Ui::TfrmPassword ui;

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void FormShow() override;
    bool KeyDown(QWidget* control, QKeyEvent* e) override;
    void KeyUp(QWidget* control, QKeyEvent* e) override;

private:
    void txtPasswordChange();
    void UpdateOK();

    // Kept and never written back, so a login leaves the store untouched.
    std::unique_ptr<qv::TIniFile> m_store;
};

extern TfrmPassword* frmPassword;

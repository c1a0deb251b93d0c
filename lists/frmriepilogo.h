#pragma once
#include "platform/gui/form.h"
#include "ui_frmriepilogo.h"

class TfrmRiepilogo : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget* owner = nullptr);
    Ui::TfrmRiepilogo ui;

protected:
    void FormCreate();
private:
    void btnEsciClick();
};

extern TfrmRiepilogo* frmRiepilogo;

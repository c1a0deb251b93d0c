#pragma once
#include "platform/gui/form.h"
#include "ui_frmmenuriepilogo.h"

class TfrmMenuRiepilogo : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget* owner = nullptr);
    Ui::TfrmMenuRiepilogo ui;

protected:
    void FormCreate();
    void FormClose() override;
private:
    void btnEsciClick();
};

extern TfrmMenuRiepilogo* frmMenuRiepilogo;

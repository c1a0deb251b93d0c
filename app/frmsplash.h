#pragma once
#include "platform/gui/form.h"
#include "ui_frmsplash.h"

class TfrmSplash : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);
    Ui::TfrmSplash ui;

protected:
    void FormCreate();
private:
};

extern TfrmSplash* frmSplash;

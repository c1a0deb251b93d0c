#pragma once
#include "platform/gui/form.h"
#include "ui_frmanteprimaprev.h"

class TfrmAnteprimaPrev : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget* owner = nullptr);
    Ui::TfrmAnteprimaPrev ui;

protected:
    void FormCreate();
private:
};

extern TfrmAnteprimaPrev* frmAnteprimaPrev;

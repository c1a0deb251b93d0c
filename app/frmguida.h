#pragma once
#include "platform/gui/form.h"
#include "ui_frmguida.h"

class TfrmGuida : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);
    Ui::TfrmGuida ui;

protected:
    void FormCreate();
private:
};

extern TfrmGuida* frmGuida;

#pragma once
#include "platform/gui/form.h"
#include "ui_frmcalendario.h"

class TfrmCalendario : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget* owner = nullptr);
    Ui::TfrmCalendario ui;

protected:
    void FormCreate();
private:
};

extern TfrmCalendario* frmCalendario;

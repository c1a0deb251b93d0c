#pragma once
#include "platform/gui/form.h"
#include "ui_frmsegnalati.h"

class TfrmSegnalati : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmSegnalati(QWidget* owner = nullptr);
    Ui::TfrmSegnalati ui;

protected:
    void FormCreate();
private:
};

extern TfrmSegnalati* frmSegnalati;

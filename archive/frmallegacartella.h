#pragma once
#include "platform/gui/form.h"
#include "ui_frmallegacartella.h"

class TfrmAllegaCartella : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* owner = nullptr);
    Ui::TfrmAllegaCartella ui;

protected:
    void FormCreate();
private:
};

extern TfrmAllegaCartella* frmAllegaCartella;

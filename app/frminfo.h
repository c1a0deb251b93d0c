#pragma once
#include "platform/gui/form.h"
#include "ui_frminfo.h"

class TfrmInfo : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner = nullptr);
    Ui::TfrmInfo ui;

protected:
    void FormCreate();
private:
};

extern TfrmInfo* frmInfo;

#pragma once
#include "platform/gui/form.h"
#include "ui_frmdatabase.h"

class TfrmDatabase : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmDatabase(QWidget* owner = nullptr);
    Ui::TfrmDatabase ui;

protected:
    void FormCreate();
    void FormClose() override;
private:
    void cmdEsciClick();
};

extern TfrmDatabase* frmDatabase;

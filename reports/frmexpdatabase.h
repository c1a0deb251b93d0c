#pragma once
#include "platform/gui/form.h"
#include "ui_frmexpdatabase.h"

class TfrmExpDatabase : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmExpDatabase(QWidget* owner = nullptr);
    Ui::TfrmExpDatabase ui;

protected:
    void FormCreate();
private:
};

extern TfrmExpDatabase* frmExpDatabase;

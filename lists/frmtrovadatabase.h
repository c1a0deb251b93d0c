#pragma once
#include "platform/gui/form.h"
#include "ui_frmtrovadatabase.h"

class TfrmTrovaDatabase : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaDatabase(QWidget* owner = nullptr);
    Ui::TfrmTrovaDatabase ui;

protected:
    void FormCreate();
private:
};

extern TfrmTrovaDatabase* frmTrovaDatabase;

#pragma once
#include "platform/gui/form.h"
#include "ui_frmstampadatabase.h"

class TfrmStampaDatabase : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmStampaDatabase(QWidget* owner = nullptr);
    Ui::TfrmStampaDatabase ui;

protected:
    void FormCreate();
private:
};

extern TfrmStampaDatabase* frmStampaDatabase;

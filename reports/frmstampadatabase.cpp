#include "reports/frmstampadatabase.h"

TfrmStampaDatabase* frmStampaDatabase = nullptr;

TfrmStampaDatabase::TfrmStampaDatabase(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(480, 300, Placement::Owner);
    FormCreate();
}

void TfrmStampaDatabase::FormCreate() { qv::FormCreateDates(); }

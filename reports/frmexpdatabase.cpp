#include "reports/frmexpdatabase.h"

TfrmExpDatabase* frmExpDatabase = nullptr;

TfrmExpDatabase::TfrmExpDatabase(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(862, 560, Placement::Screen);
    FormCreate();
}

void TfrmExpDatabase::FormCreate() {}

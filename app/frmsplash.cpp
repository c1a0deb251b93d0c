#include "app/frmsplash.h"

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(661, 467, Placement::Owner);
    FormCreate();
}

void TfrmSplash::FormCreate() {}

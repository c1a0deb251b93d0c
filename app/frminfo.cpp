#include "app/frminfo.h"

TfrmInfo* frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(473, 579, Placement::Screen);
    FormCreate();
}

void TfrmInfo::FormCreate() {}

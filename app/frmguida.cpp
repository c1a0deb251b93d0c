#include "app/frmguida.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(670, 572, Placement::Screen);
    FormCreate();
}

void TfrmGuida::FormCreate() {}

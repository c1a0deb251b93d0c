#include "archive/frmallegacartella.h"

TfrmAllegaCartella* frmAllegaCartella = nullptr;

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(634, 534, Placement::Screen);
    FormCreate();
}

void TfrmAllegaCartella::FormCreate() {}

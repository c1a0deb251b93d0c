#include "lists/frmsegnalati.h"

TfrmSegnalati* frmSegnalati = nullptr;

TfrmSegnalati::TfrmSegnalati(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(862, 560, Placement::Screen);
    FormCreate();
}

void TfrmSegnalati::FormCreate() { qv::FormCreateDates(); }

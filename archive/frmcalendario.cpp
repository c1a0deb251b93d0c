#include "archive/frmcalendario.h"

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(253, 294, Placement::Owner);
    FormCreate();
}

void TfrmCalendario::FormCreate() { qv::FormCreateDates(); }

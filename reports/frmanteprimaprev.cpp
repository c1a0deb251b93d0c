#include "reports/frmanteprimaprev.h"

TfrmAnteprimaPrev* frmAnteprimaPrev = nullptr;

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(480, 300, Placement::Owner);
    FormCreate();
}

void TfrmAnteprimaPrev::FormCreate() { qv::FormCreateDates(); }

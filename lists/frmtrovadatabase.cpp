#include "lists/frmtrovadatabase.h"

TfrmTrovaDatabase* frmTrovaDatabase = nullptr;

TfrmTrovaDatabase::TfrmTrovaDatabase(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(862, 560, Placement::Screen);
    FormCreate();
}

void TfrmTrovaDatabase::FormCreate() { qv::FormCreateDates(); }

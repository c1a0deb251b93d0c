#include "lists/frmriepilogo.h"

TfrmRiepilogo* frmRiepilogo = nullptr;

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetMaximizedFrame(1016, 713);
    connect(ui.btnEsci, &QPushButton::clicked, this, &TfrmRiepilogo::btnEsciClick);
    FormCreate();
}

void TfrmRiepilogo::FormCreate() { qv::FormCreateDates(); }

void TfrmRiepilogo::btnEsciClick() { Close(); }

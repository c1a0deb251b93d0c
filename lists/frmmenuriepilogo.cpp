#include "lists/frmmenuriepilogo.h"

#include "app/frmavvio.h"

TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetMaximizedFrame(1016, 713);
    connect(ui.btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnEsciClick);
    FormCreate();
}

void TfrmMenuRiepilogo::FormCreate() { qv::FormCreateDates(); }

void TfrmMenuRiepilogo::btnEsciClick() { Close(); }

void TfrmMenuRiepilogo::FormClose() { frmAvvio->Show(); }

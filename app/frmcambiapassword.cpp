#include "app/frmcambiapassword.h"

#include "app/frmpassword.h"

TfrmCambiaPassword* frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(434, 371, Placement::Screen);
    connect(ui.cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
    FormCreate();
}

void TfrmCambiaPassword::FormCreate() {}

void TfrmCambiaPassword::cmdEsciClick() { Close(); }

// Whatever closes this window leads back to the password window, with an empty box.
void TfrmCambiaPassword::FormClose()
{
    frmPassword->ui.txtPassword->setText(QString());
    frmPassword->ui.lblMemory->setText(QString());
    frmPassword->Show();
    frmPassword->ui.txtPassword->setFocus();
}

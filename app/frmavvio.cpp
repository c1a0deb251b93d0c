#include "app/frmavvio.h"

#include "archive/frmdatabase.h"
#include "archive/frmmenuimpostazioni.h"
#include "lists/frmmenuriepilogo.h"
#include "platform/gui/application.h"

TfrmAvvio* frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetMaximizedFrame(1016, 713);
    SetGradient(QColor(QStringLiteral("#B8CADC")), QColor(QStringLiteral("#FFFFFF")));
    connect(ui.cmdImpostazioni, &QPushButton::clicked, this, &TfrmAvvio::cmdImpostazioniClick);
    connect(ui.cmdDatabase, &QPushButton::clicked, this, &TfrmAvvio::cmdDatabaseClick);
    connect(ui.cmdClienti, &QPushButton::clicked, this, &TfrmAvvio::cmdClientiClick);
    connect(ui.imgEsci, &QPushButton::clicked, this, &TfrmAvvio::imgEsciClick);
    FormCreate();
}

void TfrmAvvio::FormCreate() { qv::FormCreateDates(); }

void TfrmAvvio::cmdImpostazioniClick()
{
    frmMenuImpostazioni->Show();
    Hide();
}

void TfrmAvvio::cmdDatabaseClick()
{
    frmDatabase->Show();
    Hide();
}

void TfrmAvvio::cmdClientiClick()
{
    frmMenuRiepilogo->Show();
    Hide();
}

void TfrmAvvio::imgEsciClick() { qv::Terminate(); }

// The close box ends the program too, although the password window is only hidden.
void TfrmAvvio::FormClose() { qv::Terminate(); }

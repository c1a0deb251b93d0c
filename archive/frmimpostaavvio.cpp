#include "archive/frmimpostaavvio.h"

#include "app/frmavvio.h"

TfrmImpostaAvvio* frmImpostaAvvio = nullptr;

TfrmImpostaAvvio::TfrmImpostaAvvio(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetMaximizedFrame(1016, 713);
    SetGradient(QColor(QStringLiteral("#9DB5CA")), QColor(QStringLiteral("#FFFFFF")));
    connect(ui.btnAnnulla, &QPushButton::clicked, this, &TfrmImpostaAvvio::btnAnnullaClick);
    connect(ui.btnApplica, &QPushButton::clicked, this, &TfrmImpostaAvvio::btnApplicaClick);
    FormCreate();
}

void TfrmImpostaAvvio::FormCreate() { qv::FormCreateDates(); }

void TfrmImpostaAvvio::btnAnnullaClick() { Close(); }

void TfrmImpostaAvvio::btnApplicaClick() { Close(); }

void TfrmImpostaAvvio::FormClose() { frmAvvio->Show(); }

#include "archive/frmimpostacampi.h"

#include "app/frmavvio.h"

TfrmImpostaCampi* frmImpostaCampi = nullptr;

TfrmImpostaCampi::TfrmImpostaCampi(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetMaximizedFrame(1016, 713);
    SetGradient(QColor(QStringLiteral("#9DB5CA")), QColor(QStringLiteral("#FFFFFF")));
    connect(ui.btnAnnulla, &QPushButton::clicked, this, &TfrmImpostaCampi::btnAnnullaClick);
    connect(ui.btnApplica, &QPushButton::clicked, this, &TfrmImpostaCampi::btnApplicaClick);
    FormCreate();
}

void TfrmImpostaCampi::FormCreate() { qv::FormCreateDates(); }

void TfrmImpostaCampi::btnAnnullaClick() { Close(); }

void TfrmImpostaCampi::btnApplicaClick() { Close(); }

void TfrmImpostaCampi::FormClose() { frmAvvio->Show(); }

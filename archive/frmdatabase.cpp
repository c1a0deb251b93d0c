#include "archive/frmdatabase.h"

#include "app/frmavvio.h"

TfrmDatabase* frmDatabase = nullptr;

TfrmDatabase::TfrmDatabase(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetMaximizedFrame(1016, 713);
    SetGradient(QColor(QStringLiteral("#9DB5CA")), QColor(QStringLiteral("#FFFFFF")));
    connect(ui.cmdEsci, &QPushButton::clicked, this, &TfrmDatabase::cmdEsciClick);
    FormCreate();
}

void TfrmDatabase::FormCreate() { qv::FormCreateDates(); }

void TfrmDatabase::cmdEsciClick() { Close(); }

void TfrmDatabase::FormClose() { frmAvvio->Show(); }

#include "archive/frmdatabase.h"

#include "app/frmavvio.h"
#include "archive/scheda.h"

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

void TfrmDatabase::ShowRecord(const qv::TScheda& record, qint64 number)
{
    using F = qv::TScheda::FieldId;
    QLineEdit* const texts[] = {
        ui.txtCampo01, ui.txtCampo02, ui.txtCampo03, ui.txtCampo04, ui.txtCampo05,
        ui.txtCampo06, ui.txtCampo07, ui.txtCampo08, ui.txtCampo09, ui.txtCampo10,
        ui.txtCampo11, ui.txtCampo12, ui.txtCampo13, ui.txtCampo14, ui.txtCampo15,
        ui.txtCampo16, ui.txtCampo17, ui.txtCampo18, ui.txtCampo19, ui.txtCampo20};
    for (int i = 0; i < 20; ++i)
        texts[i]->setText(record.Field(qv::TScheda::Campo(i + 1)));
    ui.txtCodice->setText(record.Field(F::Codice));
    ui.txtData->setText(record.Field(F::Data));
    ui.txtNote->setText(record.Field(F::Note));
    // Any other value than the two words leaves the box as it was.
    const QString flag = record.Field(F::Segnala);
    if (flag == QStringLiteral("Sì"))
        ui.chkSegnala->setChecked(true);
    else if (flag == QLatin1String("No"))
        ui.chkSegnala->setChecked(false);
    ui.lblFile01->setText(record.Field(F::File01));
    ui.lblFile02->setText(record.Field(F::File02));
    ui.lblFile03->setText(record.Field(F::File03));
    ui.lblDesc01->setText(record.Field(F::Desc01));
    ui.lblDesc02->setText(record.Field(F::Desc02));
    ui.lblDesc03->setText(record.Field(F::Desc03));
    ui.lblPosizione->setText(QString::number(number));
}

#include "archive/frmcalendario.h"

#include "archive/frmdatabase.h"
#include "platform/clock.h"
#include "platform/dates.h"

#include <QLocale>

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    SetFixedFrame(Placement::Owner);
    // Month and day names as the rest of the program speaks.
    ui.calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    SetHandCursor({ui.btnImportaData, ui.btnAnnulla});
    connect(ui.btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(ui.btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
    FormCreate();
}

void TfrmCalendario::FormCreate() {
    qv::FormCreateDates();
    // Always today, whatever date the editor's box holds.
    ui.calAppuntamenti->setSelectedDate(qv::Today());
}

void TfrmCalendario::btnImportaDataClick() {
    // Only a picker opened by the record editor writes into it; the tag is compared exactly.
    if (ui.lblMemory->text() != QLatin1String("database"))
        return;
    if (frmDatabase)
        frmDatabase->ui.txtData->setText(qv::DateToStr(ui.calAppuntamenti->selectedDate()));
    Close();
}

void TfrmCalendario::btnAnnullaClick() {
    Close();
}

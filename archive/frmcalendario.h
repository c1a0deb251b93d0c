#pragma once
#include "platform/gui/form.h"
#include "ui_frmcalendario.h"

// The date picker: takes a date from a month calendar into the record editor's date box.
class TfrmCalendario : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget* owner = nullptr);
    Ui::TfrmCalendario ui;

    void btnImportaDataClick();
    void btnAnnullaClick();

protected:
    void FormCreate();
};

extern TfrmCalendario* frmCalendario;

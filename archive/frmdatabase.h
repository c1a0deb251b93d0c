#pragma once
#include "platform/gui/form.h"
#include "ui_frmdatabase.h"

#include <QtGlobal>

namespace qv {
class TScheda;
}

class TfrmDatabase : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmDatabase(QWidget* owner = nullptr);
    Ui::TfrmDatabase ui;

    // Puts a record read from the archive on screen, with its 1-based number.
    void ShowRecord(const qv::TScheda& record, qint64 number);

protected:
    void FormCreate();
    void FormClose() override;
private:
    void cmdEsciClick();
};

extern TfrmDatabase* frmDatabase;

#pragma once
#include "platform/gui/form.h"
#include "ui_frmexpdatabase.h"

namespace qv {
class ExportModel;
}

// The export window: every record of the archive in a grid, written as it stands to
// Database.xls. Opened for one use by the record editor.
class TfrmExpDatabase : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmExpDatabase(QWidget* owner = nullptr);
    Ui::TfrmExpDatabase ui;

    // The grid's cells.
    qv::ExportModel* Grid() const { return m_grid; }

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void FormShow() override;
    bool KeyDown(QWidget* control, QKeyEvent* e) override;

private:
    bool grdRecordsKeyDown(QKeyEvent* e);

    qv::ExportModel* m_grid;
};

extern TfrmExpDatabase* frmExpDatabase;

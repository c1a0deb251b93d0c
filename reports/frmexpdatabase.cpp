#include "reports/frmexpdatabase.h"

#include "app/frmguida.h"
#include "app/helptexts.h"
#include "app/misc.h"
#include "archive/archive.h"
#include "platform/gui/dialogs.h"
#include "reports/exportmodel.h"
#include "reports/spreadsheet.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>

#include <climits>

TfrmExpDatabase* frmExpDatabase = nullptr;

namespace {

// The export window's own handle on the archive and its record buffer, shared with no other
// window and kept for the program's life, like every other reader's.
qv::ArchiveFile& ExportArchive() {
    static qv::ArchiveFile archive;
    return archive;
}

const QString kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kAskOpen =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                   "Si vuole aprire il file di Excel?");
const QString kExportFailed =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il file di Excel non sia già aperto.");

} // namespace

TfrmExpDatabase::TfrmExpDatabase(QWidget* owner) : TForm(owner), m_grid(new qv::ExportModel(this)) {
    ui.setupUi(this);
    SetFixedFrame(Placement::Screen);

    ui.grdRecords->setModel(m_grid);
    for (int c = 0; c < qv::ExportModel::kColumns; ++c)
        ui.grdRecords->setColumnWidth(c, qv::ExportModel::Column(c).width);
    ui.grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Watch(ui.grdRecords);

    SetHandCursor({ui.cmdEsporta, ui.cmdGuida, ui.cmdEsci});
    SetHintStrip(ui.panInfo);
    SetHint(ui.cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    SetHint(ui.cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    SetHint(ui.cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    // The grid's cells and headers are drawn on viewports of their own.
    ClearHintOver({this, ui.panContainer, ui.grdRecords, ui.grdRecords->viewport(),
                   ui.grdRecords->horizontalHeader()->viewport(), ui.shpInfo, ui.shpSfondo});

    connect(ui.cmdEsporta, &QPushButton::clicked, this, &TfrmExpDatabase::cmdEsportaClick);
    connect(ui.cmdGuida, &QPushButton::clicked, this, &TfrmExpDatabase::cmdGuidaClick);
    connect(ui.cmdEsci, &QPushButton::clicked, this, &TfrmExpDatabase::cmdEsciClick);
}

void TfrmExpDatabase::FormShow() {
    // A failure ends the loading without a word: the grid keeps the rows read so far, or
    // the empty rows of its design when nothing was read.
    qv::ExportRows rows;
    qint64 count = 0;
    try {
        ExportArchive().Session([&](qv::ArchiveFile& a) {
            count = a.RecordCount();
            if (count == 0)
                return;
            rows.Reserve(qMin<qint64>(count, INT_MAX));
            while (a.ReadNext())
                rows.Append(a.Record());
        });
    } catch (const std::exception&) {
    }
    if (count > 0)
        m_grid->SetRows(std::move(rows), static_cast<int>(qMin<qint64>(count, INT_MAX)));
}

bool TfrmExpDatabase::KeyDown(QWidget* control, QKeyEvent* e) {
    return control == ui.grdRecords && grdRecordsKeyDown(e);
}

// Typing into a cell that takes no typing would move the grid to the next row whose cell
// starts with that text (the view's type-ahead), and the next keys would land in another
// record's row; such a key does nothing instead.
bool TfrmExpDatabase::grdRecordsKeyDown(QKeyEvent* e) {
    if (e->text().isEmpty() || !e->text().at(0).isPrint() ||
        (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return !(m_grid->flags(ui.grdRecords->currentIndex()) & Qt::ItemIsEditable);
}

void TfrmExpDatabase::cmdEsportaClick() {
    if (!qv::Confirm(kAskExport, this))
        return;
    // A cell still being typed in holds what has been typed so far.
    if (QWidget* editor = ui.grdRecords->indexWidget(ui.grdRecords->currentIndex()))
        emit ui.grdRecords->itemDelegate()->commitData(editor);
    try {
        const qv::ExportModel* grid = m_grid;
        qv::WriteSpreadsheet(
            qv::SpreadsheetPath(), grid->rowCount(),
            [grid](int row, qv::SpreadsheetOut& out) { grid->AddFileRow(row, out); });
        if (qv::Confirm(kAskOpen, this))
            TMisc::Open(QLatin1Char('"') + qv::SpreadsheetPath() + QLatin1Char('"'));
    } catch (const std::exception&) {
        qv::ShowMessage(kExportFailed, this);
    }
}

void TfrmExpDatabase::cmdGuidaClick() {
    TfrmGuida::ShowTopic(this, qv::HelpEsportazione());
}

void TfrmExpDatabase::cmdEsciClick() {
    Close();
}

/*
 * Searches the archive with up to ten partial keys and lists the records that pass them all. On
 * show the filter titles come from the archive settings; Cerca builds a SearchFilter from the
 * typed texts, fills the shared panel in sorted order and swaps the start panel for the result
 * panel. The find box then works within the results, and a double click sends the current record
 * to the record editor only when lblMemory names the editor as the caller.
 */
#include "lists/frmtrovadatabase.h"

#include "archive/frmdatabase.h"
#include "archive/settings.h"
#include "lists/recordfilter.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/numbered.h"
#include "platform/text.h"
#include "reports/listprint.h"

#include <QMouseEvent>

TfrmTrovaDatabase* frmTrovaDatabase = nullptr;

namespace {

// Shared by every search window for the run, so the last find key survives closing.
qv::ListModule& Module() {
    static qv::ListModule module;
    return module;
}

// Built once, when the program's statics are set up.
const QString kAccessFailure = qv::AccessFailureMessage();

} // namespace

const QString& TfrmTrovaDatabase::LastFindKey() {
    return Module().lastFindKey;
}

TfrmTrovaDatabase::TfrmTrovaDatabase(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    m_panel = new qv::TListPanel(ui.lstRecords, ui.txtTrova, ui.btnTrova, Module().lastFindKey,
                                 qv::TListPanel::Order::Sorted, this);
    SetFixedFrame(Placement::Screen);
    SetGradient(QColor(0, 0, 0), QColor(255, 255, 255));
    m_filters = qv::NumberedChildren<QLineEdit, kFilters>(this, QStringLiteral("txtCampo"));
    m_titles = qv::NumberedChildren<QLabel, kFilters>(this, QStringLiteral("titCampo"));
    const auto frames = qv::NumberedChildren<QFrame, kFilters>(this, QStringLiteral("effCampo"));
    // Each filter box is paired by index with its frame.
    for (size_t i = 0; i < m_filters.size(); ++i)
        SetFocusFrame(m_filters[i], frames[i]);
    // Return walks the filters round, 10 back to 1; it never starts the search.
    SetReturnOrder({m_filters.begin(), m_filters.end()}, ReturnEnd::WrapsRound,
                   ReturnKey::Swallowed);
    Watch(ui.txtTrova);
    ui.btnCerca->installEventFilter(this);
    connect(ui.btnCerca, &QPushButton::clicked, this, &TfrmTrovaDatabase::btnCercaClick);
    connect(ui.btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaDatabase::btnAnnullaClick);
    connect(ui.btnChiudi, &QPushButton::clicked, this, &TfrmTrovaDatabase::btnChiudiClick);
    connect(ui.btnTrova, &QPushButton::clicked, this, &TfrmTrovaDatabase::btnTrovaClick);
    connect(ui.btnStampa, &QPushButton::clicked, this, &TfrmTrovaDatabase::btnStampaClick);
    m_panel->SetDoubleClick([this] { lstRecordsDblClick(); });
    FormCreate();
}

void TfrmTrovaDatabase::FormCreate() {
    qv::FormCreateDates();
}

void TfrmTrovaDatabase::FormShow() {
    // A settings file that cannot be read or written back stops the showing there.
    qv::RunHandler([this] {
        qv::ArchiveSettings settings;
        for (size_t i = 0; i < m_titles.size(); ++i)
            m_titles[i]->setText(settings.Title(static_cast<int>(i) + 1));
        settings.UpdateFile();
        m_panel->ResetFind();
        ui.txtCampo01->setFocus();
    });
}

void TfrmTrovaDatabase::FormClose() {
    m_panel->Clear();
    // The wait text shown by the last press is hidden for the next showing.
    ui.lblAttendere->hide();
}

bool TfrmTrovaDatabase::KeyDown(QWidget* control, QKeyEvent* e) {
    return control == ui.txtTrova && m_panel->txtTrovaKeyDown(e);
}

bool TfrmTrovaDatabase::eventFilter(QObject* watched, QEvent* e) {
    // Only a left-button press shows the wait text.
    if (watched == ui.btnCerca && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        btnCercaMouseDown();
    return TForm::eventFilter(watched, e);
}

// The wait text shows as soon as the button goes down, before the search runs.
void TfrmTrovaDatabase::btnCercaMouseDown() {
    ui.lblAttendere->show();
    // repaint paints at once; a later paint would wait for the event loop, which the search holds
    // up.
    ui.lblAttendere->repaint();
}

void TfrmTrovaDatabase::btnCercaClick() {
    QStringList typed;
    for (QLineEdit* box : m_filters)
        typed << box->text();
    const qv::SearchFilter filter(typed);
    // The filter's SetCount is written before the read, so it stays up even when the read fails.
    ui.lblConta->setText(QString::number(filter.SetCount()));
    try {
        m_panel->Fill(Module().archive,
                      [&filter](const qv::TScheda& r) { return filter.Passes(r); });
    } catch (const std::exception&) {
        // The filters stay up as typed, so the user can retry.
        qv::ShowMessage(kAccessFailure, this);
        return;
    }
    ui.lblTrovate->setText(
        QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(m_panel->Model().Count()));
    // The result panel replaces the start panel only after a read that did not fail.
    ui.panContainer->show();
    ui.panAvvio->hide();
    // The find box starts empty for each new result list.
    ui.txtTrova->setText(QString());
    ui.txtTrova->setFocus();
}

void TfrmTrovaDatabase::btnAnnullaClick() {
    Close();
}

void TfrmTrovaDatabase::btnChiudiClick() {
    Close();
}

void TfrmTrovaDatabase::btnTrovaClick() {
    m_panel->btnTrovaClick();
}

void TfrmTrovaDatabase::btnStampaClick() {
    // The lines print as the list shows them; the print dialog may cancel it.
    qv::RunHandler(
        [this] { PrintList(this, QStringLiteral("Riepilogo Schede"), m_panel->Model().Lines()); });
}

void TfrmTrovaDatabase::lstRecordsDblClick() {
    // Only the record editor's own search writes into the editor; any other caller just
    // gets the window closed.
    const bool fromEditor = qv::Trim(ui.lblMemory->text()) == QLatin1String("database");
    m_panel->LoadCurrent(Module().archive, [fromEditor](const qv::TScheda& record, qint64 number) {
        if (fromEditor)
            frmDatabase->ShowRecord(record, number);
    });
    Close();
}

/*
 * Lists the flagged records, those IsFlagged admits, in sorted order each time the window is
 * shown, and empties the list on close. The find box's keys and button go to the shared list
 * panel; a double click loads the current record into the record editor and closes the window.
 */
#include "lists/frmsegnalati.h"

#include "archive/frmdatabase.h"
#include "lists/recordfilter.h"
#include "platform/gui/application.h"
#include "reports/listprint.h"

TfrmSegnalati* frmSegnalati = nullptr;

namespace {

// One module per window kind, built on first use and kept for the run, so its archive and last
// find key outlast each window.
qv::ListModule& Module() {
    static qv::ListModule module;
    return module;
}

} // namespace

const QString& TfrmSegnalati::LastFindKey() {
    return Module().lastFindKey;
}

TfrmSegnalati::TfrmSegnalati(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    m_panel = new qv::TListPanel(ui.lstRecords, ui.txtTrova, ui.btnTrova, Module().lastFindKey,
                                 qv::TListPanel::Order::Sorted, this);
    SetFixedFrame(Placement::Screen);
    SetGradient(QColor(0, 0, 0), QColor(255, 255, 255));
    Watch(ui.txtTrova);
    connect(ui.btnChiudi, &QPushButton::clicked, this, &TfrmSegnalati::btnChiudiClick);
    connect(ui.btnTrova, &QPushButton::clicked, this, &TfrmSegnalati::btnTrovaClick);
    connect(ui.btnStampa, &QPushButton::clicked, this, &TfrmSegnalati::btnStampaClick);
    m_panel->SetDoubleClick([this] { lstRecordsDblClick(); });
    FormCreate();
}

void TfrmSegnalati::FormCreate() {
    qv::FormCreateDates();
}

void TfrmSegnalati::FormShow() {
    m_panel->ResetFind();
    // On a failure the focus stays where it was instead of moving to the find box.
    try {
        m_panel->Fill(Module().archive, [](const qv::TScheda& r) { return qv::IsFlagged(r); });
    } catch (const std::exception&) {
        // The window stays usable with whatever was listed before the failure.
        return;
    }
    ui.txtTrova->setFocus();
}

void TfrmSegnalati::FormClose() {
    m_panel->Clear();
}

bool TfrmSegnalati::KeyDown(QWidget* control, QKeyEvent* e) {
    return control == ui.txtTrova && m_panel->txtTrovaKeyDown(e);
}

void TfrmSegnalati::btnChiudiClick() {
    Close();
}

void TfrmSegnalati::btnTrovaClick() {
    m_panel->btnTrovaClick();
}

void TfrmSegnalati::btnStampaClick() {
    // The lines print as the list shows them; the print dialog may cancel it.
    qv::RunHandler([this] {
        PrintList(this, QStringLiteral("Riepilogo record segnalati"), m_panel->Model().Lines());
    });
}

void TfrmSegnalati::lstRecordsDblClick() {
    // The callback hands the record and its number to the record editor.
    m_panel->LoadCurrent(Module().archive, [](const qv::TScheda& record, qint64 number) {
        frmDatabase->ShowRecord(record, number);
    });
    Close();
}

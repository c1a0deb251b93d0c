/*
 * Edits the titles of the twenty text fields. Each showing fills both the title labels and the
 * boxes from the stored titles. While the user types, KeyUp keeps each label as a preview of its
 * box. Apply requires field 1, writes all twenty titles at once and closes. Any close returns to
 * frmAvvio.
 */
#include "archive/frmimpostacampi.h"

#include "app/frmavvio.h"
#include "archive/settings.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/numbered.h"
#include "platform/gui/onelinebox.h"
#include "platform/text.h"

TfrmImpostaCampi* frmImpostaCampi = nullptr;

TfrmImpostaCampi::TfrmImpostaCampi(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    SetMaximizedFrame();
    SetGradient(QColor(QStringLiteral("#9DB5CA")), QColor(QStringLiteral("#FFFFFF")));

    // The three arrays are filled by numbered child name. Box, Title and Frame index them 1-based,
    // so index n-1 holds field n.
    m_box = qv::NumberedChildren<QLineEdit, kFields>(this, QStringLiteral("txtCampo"));
    m_title = qv::NumberedChildren<QLabel, kFields>(this, QStringLiteral("titCampo"));
    m_frame = qv::NumberedChildren<QFrame, kFields>(this, QStringLiteral("effCampo"));
    // Each box is paired with its own frame, the one at the same number.
    for (int n = 1; n <= kFields; ++n)
        SetFocusFrame(Box(n), Frame(n));
    // Return walks the boxes in a ring, 20 back to 1; it never submits the window.
    SetReturnOrder({m_box.begin(), m_box.end()}, ReturnEnd::WrapsRound, ReturnKey::Swallowed);

    SetHandCursor({ui.btnAnnulla, ui.btnApplica});
    SetHintStrip(ui.panInfo);
    SetHint(ui.btnApplica, QStringLiteral("Applica le impostazioni e chiudi questa schermata."));
    SetHint(ui.btnAnnulla, QStringLiteral("Esci senza salvare le impostazioni."));
    ClearHintOver({this, ui.panContainer, ui.shpContainer, ui.bkgInfo01, ui.bkgTitolo,
                   ui.titNomeArchivio, ui.shpSezione01, ui.bkgInfo02, ui.bkgInfo03, ui.shpAnnulla,
                   ui.shpApplica});

    connect(ui.btnApplica, &QPushButton::clicked, this, &TfrmImpostaCampi::btnApplicaClick);
    connect(ui.btnAnnulla, &QPushButton::clicked, this, &TfrmImpostaCampi::btnAnnullaClick);
    FormCreate();
}

void TfrmImpostaCampi::FormCreate() {
    qv::FormCreateDates();
    for (QLineEdit* box : m_box)
        qv::SetOneLineBox(box, qv::ArchiveSettings::kValueLength);
}

int TfrmImpostaCampi::FieldOf(const QWidget* control) const {
    // A linear search over twenty pointers. Any control outside the boxes gives 0, which is false,
    // so KeyUp ignores it.
    for (int n = 1; n <= kFields; ++n)
        if (m_box[n - 1] == control)
            return n;
    return 0;
}

// Every visit starts from the stored titles; what was typed and not applied is dropped.
void TfrmImpostaCampi::FormShow() {
    qv::RunHandler([this] {
        qv::ArchiveSettings settings;
        ui.titNomeArchivio->setText(settings.Name());
        // The labels and the boxes start from the same stored text, so the preview matches before
        // any key is pressed.
        for (int n = 1; n <= kFields; ++n)
            Title(n)->setText(settings.Title(n));
        for (int n = 1; n <= kFields; ++n)
            Box(n)->setText(settings.Title(n));
        // The write-back happens even though this handler only reads. If it throws, Box(1) does
        // not get the focus.
        settings.UpdateFile();
        Box(1)->setFocus();
    });
}

void TfrmImpostaCampi::FormClose() {
    frmAvvio->Show();
}

// The label above a box previews the title as the record editor will show it.
void TfrmImpostaCampi::KeyUp(QWidget* control, QKeyEvent*) {
    // The preview shows the title as Value stores it: trimmed, on one line, at most 250
    // characters.
    if (const int n = FieldOf(control))
        Title(n)->setText(qv::ArchiveSettings::Value(Box(n)->text()));
}

void TfrmImpostaCampi::btnApplicaClick() {
    // Only field 1 is required; empty titles for fields 2 to 20 are stored as empty.
    if (qv::ArchiveSettings::Value(Box(1)->text()).isEmpty()) {
        qv::MessageDlg(qv::MsgKind::Warning,
                       QStringLiteral("Attenzione: per salvare le impostazioni è necessario "
                                      "compilare il primo campo del database."),
                       this);
        Box(1)->setFocus();
        return;
    }
    // Close is inside the lambda, so a failed write throws before it and the window stays open
    // with the typed titles.
    qv::RunHandler([this] {
        qv::ArchiveSettings settings;
        for (int n = 1; n <= kFields; ++n)
            settings.SetTitle(n, Box(n)->text());
        settings.UpdateFile();
        Close();
    });
}

void TfrmImpostaCampi::btnAnnullaClick() {
    Close();
}

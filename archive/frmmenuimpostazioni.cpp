/*
 * A menu with no state but the text of lblMemory. The two settings buttons write a destination
 * into it and close the window. FormClose reads that destination, shows the matching window and
 * resets the text to "avvio". The help button leaves both the menu and its destination alone.
 */
#include "archive/frmmenuimpostazioni.h"

#include "app/frmavvio.h"
#include "app/frmguida.h"
#include "app/helptexts.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmimpostacampi.h"
#include "platform/text.h"

TfrmMenuImpostazioni* frmMenuImpostazioni = nullptr;

TfrmMenuImpostazioni::TfrmMenuImpostazioni(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    SetMaximizedFrame();
    SetGradient(QColor(QStringLiteral("#B3C2D1")), QColor(QStringLiteral("#FFFFFF")));
    SetHandCursor({ui.btnImpostaAvvio, ui.btnImpostaCampi, ui.imgGuida, ui.imgEsci});
    connect(ui.btnImpostaAvvio, &QPushButton::clicked, this,
            &TfrmMenuImpostazioni::btnImpostaAvvioClick);
    connect(ui.btnImpostaCampi, &QPushButton::clicked, this,
            &TfrmMenuImpostazioni::btnImpostaCampiClick);
    connect(ui.imgGuida, &QPushButton::clicked, this, &TfrmMenuImpostazioni::imgGuidaClick);
    connect(ui.imgEsci, &QPushButton::clicked, this, &TfrmMenuImpostazioni::imgEsciClick);
    FormCreate();
}

void TfrmMenuImpostazioni::FormCreate() {
    qv::FormCreateDates();
}

void TfrmMenuImpostazioni::btnImpostaAvvioClick() {
    // The destination names must match the ones FormClose compares against; any other text shows
    // no window at all.
    ui.lblMemory->setText(QStringLiteral("start"));
    Close();
}

void TfrmMenuImpostazioni::btnImpostaCampiClick() {
    ui.lblMemory->setText(QStringLiteral("campi"));
    Close();
}

void TfrmMenuImpostazioni::imgEsciClick() {
    // Closes with the destination unchanged, which is "avvio" after any earlier close, so the
    // start window comes back.
    Close();
}

// The help leaves the menu open and its destination as it was.
void TfrmMenuImpostazioni::imgGuidaClick() {
    TfrmGuida::ShowTopic(this, qv::HelpImpostazioni());
}

// The destination chosen before closing decides which window comes next; the next visit
// starts again from the start window.
void TfrmMenuImpostazioni::FormClose() {
    // The text is trimmed before the comparison. A value not among the three shows nothing, and
    // the label is still reset.
    const QString destination = qv::Trim(ui.lblMemory->text());
    if (destination == QLatin1String("avvio"))
        frmAvvio->Show();
    else if (destination == QLatin1String("start"))
        frmImpostaAvvio->Show();
    else if (destination == QLatin1String("campi"))
        frmImpostaCampi->Show();
    // The reset follows the Show call, so the next plain close goes back to the start window.
    ui.lblMemory->setText(QStringLiteral("avvio"));
}

/*
 * Runs the login. The OK button, or Return in a box holding more than blanks, reads the password
 * from the store file and compares it with what was typed. A match shows the start window and
 * hides this one; a mismatch warns and empties the box. OK is enabled only while the box holds
 * more than blanks, and this is checked again on every text change and every key release. Esci
 * closes the window and ends the program, and the change-password button swaps this window for the
 * change-password window.
 */
#include "app/frmpassword.h"

#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/passwordstore.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/inifile.h"
#include "platform/text.h"

TfrmPassword* frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    SetFixedFrame(Placement::Screen);
    SetHandCursor({ui.cmdOK, ui.cmdEsci, ui.btnCambiaPassword});
    SetFocusFrame(ui.txtPassword, ui.effPassword);
    connect(ui.txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    connect(ui.cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(ui.cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(ui.btnCambiaPassword, &QPushButton::clicked, this,
            &TfrmPassword::btnCambiaPasswordClick);
}

// Defined here, where TIniFile is a complete type, because unique_ptr needs the full type to
// delete it and the header only declares it.
TfrmPassword::~TfrmPassword() = default;

void TfrmPassword::FormShow() {
    ui.txtPassword->setFocus();
}

void TfrmPassword::UpdateOK() {
    ui.cmdOK->setEnabled(!qv::Trim(ui.txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordChange() {
    UpdateOK();
}

void TfrmPassword::KeyUp(QWidget* control, QKeyEvent*) {
    if (control == ui.txtPassword)
        UpdateOK();
}

// Return in a blank box is ignored, matching the disabled OK button.
bool TfrmPassword::KeyDown(QWidget* control, QKeyEvent* e) {
    if (control == ui.txtPassword && qv::IsReturnKey(e) &&
        !qv::Trim(ui.txtPassword->text()).isEmpty())
        cmdOKClick();
    return false;
}

void TfrmPassword::cmdOKClick() {
    bool right = false;
    try {
        // A fresh store is read on every attempt and replaces the previous one, so a password
        // saved by the change-password window is seen at once.
        m_store = std::make_unique<qv::TIniFile>(qv::StorePath());
        ui.lblMemory->setText(qv::StoredPassword(*m_store));
        right = qv::IsStoredPassword(ui.lblMemory->text(), ui.txtPassword->text());
    } catch (const std::exception&) {
        qv::ShowMessage(QStringLiteral(
            "Attenzione: si è verificato un errore durante la procedura di lettura della "
            "password. Si consiglia di reinstallare il software."));
        return;
    }
    if (right) {
        frmAvvio->Show();
        Hide();
        return;
    }
    qv::MessageDlg(qv::MsgKind::Warning, QStringLiteral("Attenzione: password errata."), this);
    ui.txtPassword->setText(QString());
    ui.txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick() {
    Close();
    qv::Terminate();
}

void TfrmPassword::btnCambiaPasswordClick() {
    frmCambiaPassword->Show();
    Hide();
}

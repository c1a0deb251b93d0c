#include "app/frmcambiapassword.h"

#include "app/frmpassword.h"
#include "app/passwordstore.h"
#include "platform/gui/dialogs.h"
#include "platform/inifile.h"
#include "platform/text.h"

TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace {
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");
const QString kNotStorable = QStringLiteral(
    "Attenzione: la nuova password non può essere memorizzata: deve contenere al massimo 255 "
    "caratteri, tutti dell'alfabeto occidentale (lettere, anche accentate, cifre e simboli "
    "comuni; non sono ammessi, ad esempio, il simbolo dell'euro e le emoji). E' necessario "
    "reinserire entrambi i valori.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
const QString kFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    SetFixedFrame(Placement::Screen);
    SetHandCursor({ui.cmdOK, ui.cmdEsci});
    SetFocusFrame(ui.txtPasswordOld, ui.effPasswordOld);
    SetFocusFrame(ui.txtPasswordNew, ui.effPasswordNew);
    SetFocusFrame(ui.txtConferma, ui.effConferma);
    // Return only moves on, old -> new -> confirmation -> old; it never submits.
    SetReturnOrder({ui.txtPasswordOld, ui.txtPasswordNew, ui.txtConferma}, ReturnEnd::WrapsRound,
                   ReturnKey::ToBox);
    for (QLineEdit* box : {ui.txtPasswordOld, ui.txtPasswordNew, ui.txtConferma})
        connect(box, &QLineEdit::textChanged, this, &TfrmCambiaPassword::UpdateOK);
    connect(ui.cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(ui.cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

// Every showing starts afresh: three empty boxes (so OK is disabled) and the focus in the
// first.
void TfrmCambiaPassword::FormShow() {
    ui.txtPasswordOld->setText(QString());
    ui.txtPasswordNew->setText(QString());
    ui.txtConferma->setText(QString());
    ui.lblMemory->setText(QString());
    ui.txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::UpdateOK() {
    ui.cmdOK->setEnabled(!qv::Trim(ui.txtPasswordOld->text()).isEmpty() &&
                         !qv::Trim(ui.txtPasswordNew->text()).isEmpty() &&
                         !qv::Trim(ui.txtConferma->text()).isEmpty());
}

// The three boxes are the only controls watched.
void TfrmCambiaPassword::KeyUp(QWidget*, QKeyEvent*) {
    UpdateOK();
}

void TfrmCambiaPassword::cmdOKClick() {
    try {
        // Written back only once the change is complete: a refused change leaves the
        // store as it was, and a missing store is never created.
        qv::TIniFile store(qv::StorePath());
        ui.lblMemory->setText(qv::StoredPassword(store));
        if (!qv::IsStoredPassword(ui.lblMemory->text(), ui.txtPasswordOld->text())) {
            qv::ShowMessage(kOldWrong, this);
            ui.txtPasswordOld->setText(QString());
            ui.txtPasswordOld->setFocus();
            return;
        }
        // Compared as typed: a confirmation differing only in letter case is refused.
        if (qv::Trim(ui.txtPasswordNew->text()) != qv::Trim(ui.txtConferma->text())) {
            qv::ShowMessage(kNotConfirmed, this);
            ui.txtPasswordNew->setText(QString());
            ui.txtConferma->setText(QString());
            ui.txtPasswordNew->setFocus();
            return;
        }
        // The store keeps one byte per character, and counts them in one byte: anything
        // else would be saved as a password that no longer matches what was typed.
        if (!qv::IsStorablePassword(ui.txtPasswordNew->text())) {
            qv::ShowMessage(kNotStorable, this);
            ui.txtPasswordNew->setText(QString());
            ui.txtConferma->setText(QString());
            ui.txtPasswordNew->setFocus();
            return;
        }
        ui.lblMemory->setText(qv::StoredFormOf(ui.txtPasswordNew->text()));
        qv::SetStoredPassword(store, ui.txtPasswordNew->text());
        store.UpdateFile();
    } catch (const std::exception&) {
        qv::ShowMessage(kFailure, this);
        return;
    }
    qv::ShowMessage(kDone, this);
    Close();
}

void TfrmCambiaPassword::cmdEsciClick() {
    Close();
}

// Whatever closes this window leads back to the password window, with an empty box.
void TfrmCambiaPassword::FormClose() {
    frmPassword->ui.txtPassword->setText(QString());
    frmPassword->ui.lblMemory->setText(QString());
    frmPassword->Show();
    frmPassword->ui.txtPassword->setFocus();
}

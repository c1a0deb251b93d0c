/*
 * Edits the start-window settings: the archive name and the subtitle go through ArchiveSettings,
 * and the picture goes to Logo.bmp in the program folder. Each showing reloads all three from
 * disk. The browse, clear and restore buttons only replace m_logo and its fitted preview in
 * imgLogo. They take the built-in and the white picture back out of the imgTemp and imgBianco
 * labels, where the constructor puts them. Apply checks the name, writes the settings first and
 * the picture second, and closes only when both succeed. Closing the window shows frmAvvio again.
 */
#include "archive/frmimpostaavvio.h"

#include "app/frmavvio.h"
#include "archive/settings.h"
#include "platform/appfolder.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/onelinebox.h"
#include "platform/gui/picturefile.h"
#include "platform/savefile.h"
#include "platform/text.h"

#include <QPixmap>

TfrmImpostaAvvio* frmImpostaAvvio = nullptr;

namespace {

// A Qt resource path, so the picture is built into the program and restore always has something to
// fall back on.
const char* const kBuiltInPicture = ":/img/avvio_immagine.jpg";
const char* const kLogoFile = "Logo.bmp";

// Used only after the settings have already been written, which is why the text says the name and
// the subtitle were saved.
QString LogoNotSavedMessage(const QString& reason) {
    return QStringLiteral("Attenzione: non è stato possibile salvare l'immagine nel file "
                          "Logo.bmp (%1). Il nome e il sottotitolo dell'archivio sono stati "
                          "salvati.")
        .arg(reason);
}

// Upper-case patterns too: file names from cameras often end in .JPG.
const char* const kPictureFilter =
    "Immagine JPEG (*.jpg *.jpeg *.JPG *.JPEG);;Immagine Bitmap (*.bmp *.BMP)";

QString S(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

TfrmImpostaAvvio::TfrmImpostaAvvio(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    SetMaximizedFrame();
    SetGradient(QColor(QStringLiteral("#9DB5CA")), QColor(QStringLiteral("#FFFFFF")));

    // imgTemp is the store for the built-in picture: LoadLogo's fallback and the restore button
    // both read it back from this label.
    ui.imgTemp->setPixmap(QPixmap(S(kBuiltInPicture)));
    // The clear button sets this 2×2 white picture, not a null one. Applying after a clear
    // therefore writes a small white Logo.bmp rather than removing the file.
    QImage white(2, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    ui.imgBianco->setPixmap(QPixmap::fromImage(white));
    // m_logo holds the built-in picture from the start, so it is never null before the first
    // FormShow.
    SetLogo(ui.imgTemp->pixmap().toImage());

    SetHandCursor({ui.btnSfoglia, ui.btnAnnulla, ui.btnApplica, ui.btnCancLogo, ui.btnRipristina});
    SetHintStrip(ui.panInfo);
    SetHint(ui.txtNomeArchivio, QStringLiteral("Inserisci il nome dell'archivio."));
    SetHint(ui.txtSottotitolo,
            QStringLiteral("Inserisci il sottotitolo da mostrare nella schermata di avvio."));
    SetHint(ui.btnSfoglia,
            QStringLiteral("Carica l'immagine da mostrare nella schermata di avvio."));
    SetHint(ui.btnAnnulla, QStringLiteral("Esci senza salvare le impostazioni."));
    SetHint(ui.btnApplica, QStringLiteral("Applica le impostazioni e chiudi questa schermata."));
    SetHint(ui.btnCancLogo, QStringLiteral("Cancella immagine."));
    SetHint(ui.btnRipristina, QStringLiteral("Ripristina immagine di default."));
    ClearHintOver({this, ui.panContainer, ui.shpContainer, ui.bkgInfo01, ui.imgLogo, ui.shpPulsanti,
                   ui.shpSfoglia, ui.shpAnnulla, ui.shpApplica});

    connect(ui.btnSfoglia, &QPushButton::clicked, this, &TfrmImpostaAvvio::btnSfogliaClick);
    connect(ui.btnCancLogo, &QPushButton::clicked, this, &TfrmImpostaAvvio::btnCancLogoClick);
    connect(ui.btnRipristina, &QPushButton::clicked, this, &TfrmImpostaAvvio::btnRipristinaClick);
    connect(ui.btnAnnulla, &QPushButton::clicked, this, &TfrmImpostaAvvio::btnAnnullaClick);
    connect(ui.btnApplica, &QPushButton::clicked, this, &TfrmImpostaAvvio::btnApplicaClick);
    // Runs last because it works on the boxes that setupUi has just created.
    FormCreate();
}

void TfrmImpostaAvvio::FormCreate() {
    qv::FormCreateDates();
    // The box length is the same kValueLength that ArchiveSettings::Value cuts to, so what is
    // typed and what is stored agree.
    qv::SetOneLineBox(ui.txtNomeArchivio, qv::ArchiveSettings::kValueLength);
    qv::SetOneLineBox(ui.txtSottotitolo, qv::ArchiveSettings::kValueLength);
}

// Every visit starts from what is stored; whatever was not applied last time is dropped.
void TfrmImpostaAvvio::FormShow() {
    // A settings failure throws out of the lambda, which skips the remaining steps: the logo is
    // not loaded and the focus is not set.
    qv::RunHandler([this] {
        qv::ArchiveSettings settings;
        ui.txtNomeArchivio->setText(settings.Name());
        ui.txtSottotitolo->setText(settings.Subtitle());
        settings.UpdateFile();
        // A missing or unreadable Logo.bmp shows the built-in picture instead of an empty box.
        LoadLogo(qv::AppFile(S(kLogoFile)));
        ui.txtNomeArchivio->setFocus();
    });
}

void TfrmImpostaAvvio::FormClose() {
    frmAvvio->Show();
}

// m_logo keeps the picture at its own size. Only the preview is scaled, so saving never writes the
// shrunken copy.
void TfrmImpostaAvvio::SetLogo(const QImage& picture) {
    m_logo = picture;
    if (picture.isNull()) {
        ui.imgLogo->clear();
        return;
    }
    // Fitted into the box with its proportions kept; the label centres it.
    ui.imgLogo->setPixmap(QPixmap::fromImage(
        picture.scaled(ui.imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmImpostaAvvio::LoadLogo(const QString& path) {
    const QImage picture = qv::LoadPicture(path);
    // A null result from LoadPicture means the file could not be read, and the built-in picture is
    // used in its place.
    SetLogo(picture.isNull() ? ui.imgTemp->pixmap().toImage() : picture);
}

// A failed write never leaves half a picture behind: the old Logo.bmp stays as it was.
QString TfrmImpostaAvvio::SaveLogo() const {
    qv::SaveFile file(qv::AppFile(S(kLogoFile)));
    if (!file.open(QIODevice::WriteOnly))
        return file.Reason();
    if (!m_logo.save(&file, "BMP")) // a failed write says why; else the writer refused it
        return file.Reason().isEmpty() ? QStringLiteral("Invalid picture") : file.Reason();
    // An empty text is the success value that btnApplicaClick tests for.
    return file.commit() ? QString() : file.Reason();
}

void TfrmImpostaAvvio::btnSfogliaClick() {
    const QString path = qv::Dialogs().OpenFile(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
        S(kPictureFilter));
    // An empty path means the dialog gave no file, and the current picture stays.
    if (path.isEmpty())
        return;
    LoadLogo(path);
}

void TfrmImpostaAvvio::btnCancLogoClick() {
    // Applying after this writes the white picture to Logo.bmp.
    SetLogo(ui.imgBianco->pixmap().toImage());
}

void TfrmImpostaAvvio::btnRipristinaClick() {
    SetLogo(ui.imgTemp->pixmap().toImage());
}

void TfrmImpostaAvvio::btnAnnullaClick() {
    // Nothing is written here; the next FormShow reloads from disk, so these edits are lost.
    Close();
}

void TfrmImpostaAvvio::btnApplicaClick() {
    // The test goes through Value, the same way the name would be stored. A name of only blanks or
    // line breaks, such as "   ", trims to empty and is refused.
    if (qv::ArchiveSettings::Value(ui.txtNomeArchivio->text()).isEmpty()) {
        qv::MessageDlg(qv::MsgKind::Warning,
                       QStringLiteral("Attenzione: per salvare le impostazioni è necessario "
                                      "indicare il nome del database."),
                       this);
        ui.txtNomeArchivio->setFocus();
        return;
    }
    // The flag is set only as the lambda's last step. If reading or writing the settings throws,
    // it stays false.
    bool stored = false;
    qv::RunHandler([&] {
        qv::ArchiveSettings settings;
        settings.SetName(ui.txtNomeArchivio->text());
        settings.SetSubtitle(ui.txtSottotitolo->text());
        settings.UpdateFile();
        stored = true;
    });
    if (!stored)
        return; // the settings file could not be written: stay open with the user's edits
    // The person's picture is not dropped: they are told why it was not stored, and the window
    // stays open with it, to try again or leave. The name and the subtitle are stored.
    if (const QString reason = SaveLogo(); !reason.isEmpty()) {
        // The settings are written before the picture, so a picture that fails to save never costs
        // the name and the subtitle.
        qv::MessageDlg(qv::MsgKind::Warning, LogoNotSavedMessage(reason), this);
        return;
    }
    Close();
}

#include "app/frmavvio.h"

#include "app/frmguida.h"
#include "app/frminfo.h"
#include "app/frmsplash.h"
#include "app/helptexts.h"
#include "app/misc.h"
#include "archive/frmdatabase.h"
#include "archive/frmmenuimpostazioni.h"
#include "archive/settings.h"
#include "lists/frmmenuriepilogo.h"
#include "platform/appfolder.h"
#include "platform/gui/application.h"
#include "platform/gui/picturefile.h"

#include <QPixmap>

TfrmAvvio* frmAvvio = nullptr;

namespace {

// Scaled to the largest size that fits the box with its proportions kept; the label
// centres it.
void ShowFitted(QLabel* box, const QPixmap& picture) {
    box->setPixmap(picture.isNull() ? picture
                                    : picture.scaled(box->size(), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    SetMaximizedFrame();
    SetGradient(QColor(QStringLiteral("#B8CADC")), QColor(QStringLiteral("#FFFFFF")));
    SetHandCursor({ui.cmdImpostazioni, ui.cmdDatabase, ui.cmdClienti, ui.imgInfo, ui.imgGuida,
                   ui.imgCopyright, ui.imgSitoWeb, ui.imgEsci});
    connect(ui.cmdImpostazioni, &QPushButton::clicked, this, &TfrmAvvio::cmdImpostazioniClick);
    connect(ui.cmdDatabase, &QPushButton::clicked, this, &TfrmAvvio::cmdDatabaseClick);
    connect(ui.cmdClienti, &QPushButton::clicked, this, &TfrmAvvio::cmdClientiClick);
    connect(ui.imgInfo, &QPushButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(ui.imgCopyright, &QPushButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(ui.imgGuida, &QPushButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(ui.imgSitoWeb, &QPushButton::clicked, this, &TfrmAvvio::imgSitoWebClick);
    connect(ui.imgEsci, &QPushButton::clicked, this, &TfrmAvvio::imgEsciClick);
    FormCreate();
}

void TfrmAvvio::FormCreate() {
    qv::FormCreateDates();
}

// Rereads name, subtitle and picture at every showing, so what the settings windows
// stored shows at once. A settings file that cannot be read or written back ends the
// handler there: the picture is then left as it was.
void TfrmAvvio::FormShow() {
    qv::RunHandler([this] {
        qv::ArchiveSettings settings;
        ui.titNomeArchivio->setText(settings.Name());
        ui.titSottotitolo->setText(settings.Subtitle());
        settings.UpdateFile();
        LoadLogo();
    });
}

// A Logo.bmp that is missing or not a picture gives way to the built-in picture, silently.
void TfrmAvvio::LoadLogo() {
    const QImage picture = qv::LoadPicture(qv::AppFile(QStringLiteral("Logo.bmp")));
    ShowFitted(ui.imgLogo, picture.isNull() ? ui.imgTemp->pixmap() : QPixmap::fromImage(picture));
}

void TfrmAvvio::cmdImpostazioniClick() {
    frmMenuImpostazioni->Show();
    Hide();
}

void TfrmAvvio::cmdDatabaseClick() {
    frmDatabase->Show();
    Hide();
}

void TfrmAvvio::cmdClientiClick() {
    frmMenuRiepilogo->Show();
    Hide();
}

void TfrmAvvio::imgInfoClick() {
    qv::OpenModal<TfrmInfo>(this);
}

void TfrmAvvio::imgCopyrightClick() {
    qv::OpenModal<TfrmSplash>(this);
}

void TfrmAvvio::imgGuidaClick() {
    TfrmGuida::ShowTopic(this, qv::HelpAvvio());
}

void TfrmAvvio::imgSitoWebClick() {
    TMisc::Open(QString::fromLatin1(kSitoWeb));
}

void TfrmAvvio::imgEsciClick() {
    qv::Terminate();
}

// The close box ends the program too, although the password window is only hidden.
void TfrmAvvio::FormClose() {
    qv::Terminate();
}

#include "app/frminfo.h"

#include "app/misc.h"
#include "platform/gui/linkcolours.h"

#include <QUrl>

TfrmInfo* frmInfo = nullptr;

namespace {
const char kMail[] = "quorvane@example.com";

// A header value of a mailto link: the characters a mail link lets through as they are
// stay, everything else (a blank above all) is percent-encoded as UTF-8.
QString HeaderValue(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!$'()*+,;:@"));
}
} // namespace

TfrmInfo::TfrmInfo(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    m_panelPlace = ui.panContainer->pos();
    // The icon is part of the link: both react to the mouse alike.
    WatchLink({ui.lnkWeb, ui.imgEmail}, {[this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); },
                                         [this] { lnkWebClick(); }});
    SetFixedFrame(Placement::Screen);
    SetGradient(QColor(0, 0, 0), QColor(0xFF, 0xFF, 0xFF));
    ui.lnkWeb->setText(QString::fromLatin1(kMail));
    qv::ShowLinkAtRest(ui.lnkWeb);
    SetHandCursor({ui.imgEmail, ui.lnkWeb, ui.btnChiudi});
    connect(ui.btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
}

// The panel keeps its place in the layout, at the top left: the button and the mail link
// lie below it, so centring it would push the picture over them.
void TfrmInfo::resizeEvent(QResizeEvent* e) {
    TForm::resizeEvent(e);
    ui.panContainer->move(m_panelPlace);
}

QString TfrmInfo::MailLink() {
    return QStringLiteral("mailto:") + QString::fromLatin1(kMail) + QStringLiteral("?subject=") +
           HeaderValue(QStringLiteral("Software Quorvane")) + QStringLiteral("&body=") +
           HeaderValue(QStringLiteral(
               "Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

void TfrmInfo::btnChiudiClick() {
    Close();
}

void TfrmInfo::lnkWebMouseDown() {
    qv::ShowLinkPressed(ui.lnkWeb);
}

void TfrmInfo::lnkWebMouseUp() {
    qv::ShowLinkAtRest(ui.lnkWeb);
}

void TfrmInfo::lnkWebClick() {
    qv::ShowLinkAtRest(ui.lnkWeb);
    // In double quotes, so the whole link reaches the opener as one argument.
    TMisc::Open(QLatin1Char('"') + MailLink() + QLatin1Char('"'));
}

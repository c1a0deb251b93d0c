#include "app/frminfo.h"

#include "app/misc.h"

#include <QUrl>

TfrmInfo* frmInfo = nullptr;

namespace {
const char kMail[] = "quorvane@example.com";
const QColor kLinkRest(0x00, 0x00, 0x8B);
const QColor kLinkPressed(0xFF, 0xA5, 0x00);

void SetLinkColour(QLabel* link, const QColor& colour) {
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, colour);
    link->setPalette(p);
}

// A header value of a mailto link: the characters a mail link lets through as they are
// stay, everything else (a blank above all) is percent-encoded as UTF-8.
QString HeaderValue(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!$'()*+,;:@"));
}
} // namespace

TfrmInfo::TfrmInfo(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    WatchLink({ui.lnkWeb, ui.imgEmail}, {[this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); },
                                         [this] { lnkWebClick(); }});
    SetFixedFrame(width(), height(), Placement::Screen);
    SetGradient(QColor(0, 0, 0), QColor(0xFF, 0xFF, 0xFF));
    ui.lnkWeb->setText(QString::fromLatin1(kMail));
    SetLinkColour(ui.lnkWeb, kLinkRest);
    SetHandCursor({ui.imgEmail, ui.lnkWeb, ui.btnChiudi});
    // The icon is part of the link: both react to the mouse alike.
    connect(ui.btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
    FormCreate();
}

void TfrmInfo::FormCreate() {}

// The panel keeps its place at the top left: the button and the mail link lie below it,
// so centring it would push the picture over them.
void TfrmInfo::resizeEvent(QResizeEvent* e) {
    TForm::resizeEvent(e);
    ui.panContainer->move(15, 15);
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
    SetLinkColour(ui.lnkWeb, kLinkPressed);
}

void TfrmInfo::lnkWebMouseUp() {
    SetLinkColour(ui.lnkWeb, kLinkRest);
}

void TfrmInfo::lnkWebClick() {
    SetLinkColour(ui.lnkWeb, kLinkRest);
    // In double quotes, so the whole link reaches the opener as one argument.
    TMisc::Open(QLatin1Char('"') + MailLink() + QLatin1Char('"'));
}

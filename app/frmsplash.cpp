#include "app/frmsplash.h"

#include "app/misc.h"

TfrmSplash* frmSplash = nullptr;

namespace {
const QColor kLinkRest(0x00, 0x00, 0x8B);
const QColor kLinkPressed(0xFF, 0xA5, 0x00);

void SetLinkColour(QLabel* link, const QColor& colour) {
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, colour);
    link->setPalette(p);
}
} // namespace

TfrmSplash::TfrmSplash(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    WatchLink({ui.lnkWeb, ui.imgWeb}, {[this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); },
                                       [this] { lnkWebClick(); }});
    SetFixedFrame(width(), height(), Placement::Owner);
    SetGradient(QColor(QStringLiteral("#FFFFFF")), QColor(0x35, 0x25, 0x25));
    ui.lnkWeb->setText(QString::fromLatin1(kSitoWeb));
    SetLinkColour(ui.lnkWeb, kLinkRest);
    SetHandCursor({ui.imgWeb, ui.lnkWeb, ui.btnChiudi});
    // The icon is part of the link: both react to the mouse alike.
    connect(ui.btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
    FormCreate();
}

void TfrmSplash::FormCreate() {}

void TfrmSplash::btnChiudiClick() {
    Close();
}

void TfrmSplash::lnkWebMouseDown() {
    SetLinkColour(ui.lnkWeb, kLinkPressed);
}

void TfrmSplash::lnkWebMouseUp() {
    SetLinkColour(ui.lnkWeb, kLinkRest);
}

void TfrmSplash::lnkWebClick() {
    SetLinkColour(ui.lnkWeb, kLinkRest);
    TMisc::Open(QString::fromLatin1(kSitoWeb));
}

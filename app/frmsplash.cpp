/*
 * Runs the credits window: the link label and the web icon share press, release and click handlers
 * that recolour the link, and a click opens kSitoWeb.
 */
#include "app/frmsplash.h"

#include "app/misc.h"
#include "platform/gui/linkcolours.h"

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    // The icon is part of the link: both react to the mouse alike.
    WatchLink({ui.lnkWeb, ui.imgWeb}, {[this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); },
                                       [this] { lnkWebClick(); }});
    // Placed by the owner window, where frmGuida and frmPassword are placed by the screen.
    SetFixedFrame(Placement::Owner);
    SetGradient(QColor(QStringLiteral("#FFFFFF")), QColor(0x35, 0x25, 0x25));
    ui.lnkWeb->setText(QString::fromLatin1(kSitoWeb));
    qv::ShowLinkAtRest(ui.lnkWeb);
    SetHandCursor({ui.imgWeb, ui.lnkWeb, ui.btnChiudi});
    connect(ui.btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
}

void TfrmSplash::btnChiudiClick() {
    Close();
}

void TfrmSplash::lnkWebMouseDown() {
    qv::ShowLinkPressed(ui.lnkWeb);
}

void TfrmSplash::lnkWebMouseUp() {
    qv::ShowLinkAtRest(ui.lnkWeb);
}

void TfrmSplash::lnkWebClick() {
    qv::ShowLinkAtRest(ui.lnkWeb);
    // Passed without quotes, unlike the guide path and the mail link: a web address goes to the
    // opener as it is.
    TMisc::Open(QString::fromLatin1(kSitoWeb));
}

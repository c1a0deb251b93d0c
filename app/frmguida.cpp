#include "app/frmguida.h"

#include "app/helptexts.h"

#include "app/misc.h"
#include "platform/appfolder.h"

TfrmGuida* frmGuida = nullptr;

namespace {

const QColor kLinkRest(0x00, 0x00, 0x8B);    // dark blue
const QColor kLinkPressed(0xFF, 0xA5, 0x00); // orange

} // namespace

TfrmGuida::TfrmGuida(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    WatchLink({ui.lnkWeb, ui.imgPDF}, {[this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); },
                                       [this] { lnkWebClick(); }});
    SetFixedFrame(width(), height(), Placement::Screen);
    SetGradient(QColor(0xFF, 0xFF, 0xFF), QColor(0xBF, 0xD8, 0xEF));
    SetLinkColour(kLinkRest);
    ui.lnkWeb->adjustSize();
    SetHandCursor({ui.imgPDF, ui.lnkWeb, ui.btnChiudi});
    connect(ui.btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

void TfrmGuida::SetLinkColour(const QColor& colour) {
    ui.lnkWeb->setStyleSheet(
        QStringLiteral("font: 14px \"Tahoma\"; text-decoration: underline; background: "
                       "transparent; color: %1;")
            .arg(colour.name()));
}

void TfrmGuida::btnChiudiClick() {
    Close();
}

void TfrmGuida::lnkWebMouseDown() {
    SetLinkColour(kLinkPressed);
}

void TfrmGuida::lnkWebMouseUp() {
    SetLinkColour(kLinkRest);
}

void TfrmGuida::lnkWebClick() {
    SetLinkColour(kLinkRest);
    TMisc::Open(QStringLiteral("\"") + qv::AppFolder() + QStringLiteral("Guida.pdf\""));
}

void TfrmGuida::ShowTopic(QWidget* owner, const qv::HelpTopic& topic) {
    qv::OpenModal<TfrmGuida>(owner, [&topic](TfrmGuida& w) {
        w.ui.lblTitolo->setText(topic.title);
        w.ui.txtGuida->setPlainText(topic.Text());
    });
}

#include "app/frmsplash.h"

#include "app/misc.h"

#include <QMouseEvent>

TfrmSplash* frmSplash = nullptr;

namespace {
const QColor kLinkRest(0x00, 0x00, 0x8B);
const QColor kLinkPressed(0xFF, 0xA5, 0x00);

void SetLinkColour(QLabel* link, const QColor& colour)
{
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, colour);
    link->setPalette(p);
}
} // namespace

TfrmSplash::TfrmSplash(QWidget* owner) : TForm(owner)
{
    ui.setupUi(this);
    SetFixedFrame(661, 467, Placement::Owner);
    SetGradient(QColor(QStringLiteral("#FFFFFF")), QColor(0x35, 0x25, 0x25));
    ui.lnkWeb->setText(QString::fromLatin1(kSitoWeb));
    SetLinkColour(ui.lnkWeb, kLinkRest);
    SetHandCursor({ui.imgWeb, ui.lnkWeb, ui.btnChiudi});
    // The icon is part of the link: both react to the mouse alike.
    ui.imgWeb->installEventFilter(this);
    ui.lnkWeb->installEventFilter(this);
    connect(ui.btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
    FormCreate();
}

void TfrmSplash::FormCreate() {}

void TfrmSplash::btnChiudiClick() { Close(); }

void TfrmSplash::lnkWebMouseDown() { SetLinkColour(ui.lnkWeb, kLinkPressed); }

void TfrmSplash::lnkWebMouseUp() { SetLinkColour(ui.lnkWeb, kLinkRest); }

void TfrmSplash::lnkWebClick()
{
    SetLinkColour(ui.lnkWeb, kLinkRest);
    TMisc::Open(QString::fromLatin1(kSitoWeb));
}

bool TfrmSplash::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui.lnkWeb || watched == ui.imgWeb) {
        auto* control = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            lnkWebMouseDown();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            lnkWebMouseUp();
            // A click is a release over the control the button went down on.
            if (control->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
                lnkWebClick();
            return true;
        }
    }
    return TForm::eventFilter(watched, e);
}

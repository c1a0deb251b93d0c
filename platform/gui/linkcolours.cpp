/*
 * Recolours a link label by copying its palette, changing only the window-text role and setting it
 * back, so every other palette role stays as it was.
 */
#include "platform/gui/linkcolours.h"

#include <QLabel>

namespace qv {

namespace {

const QColor kLinkRest(0x00, 0x00, 0x8B);
const QColor kLinkPressed(0xFF, 0xA5, 0x00);

void SetLinkColour(QLabel* link, const QColor& colour) {
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, colour);
    link->setPalette(p);
}

} // namespace

void ShowLinkAtRest(QLabel* link) {
    SetLinkColour(link, kLinkRest);
}

void ShowLinkPressed(QLabel* link) {
    SetLinkColour(link, kLinkPressed);
}

} // namespace qv

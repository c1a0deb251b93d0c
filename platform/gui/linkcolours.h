#pragma once
// The colours of a text link, alike in every window that has one: dark blue at rest,
// orange while the mouse button is held down on it.
class QLabel;

namespace qv {

void ShowLinkAtRest(QLabel* link);
void ShowLinkPressed(QLabel* link);

} // namespace qv

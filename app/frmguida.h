#pragma once
#include "platform/gui/form.h"
#include "ui_frmguida.h"

namespace qv {
struct HelpTopic;
}

// The help window: a topic's title and text, filled by the window that opens it, and a
// link to the user guide beside the executable.
class TfrmGuida : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);
    Ui::TfrmGuida ui;

    // Opens a help window over owner with the topic's title and text.
    static void ShowTopic(QWidget* owner, const qv::HelpTopic& topic);

    void btnChiudiClick();
    // The link text and the PDF icon beside it act as one link.
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

extern TfrmGuida* frmGuida;

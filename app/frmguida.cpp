/*
 * Runs the help window: the link label and the PDF icon share press, release and click handlers
 * that recolour the link, and a click opens Guida.pdf from the program folder. ShowTopic opens a
 * window through qv::OpenModal and fills in its title and text from the topic.
 */
#include "app/frmguida.h"

#include "app/helptexts.h"

#include "app/misc.h"
#include "platform/appfolder.h"
#include "platform/gui/linkcolours.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    WatchLink({ui.lnkWeb, ui.imgPDF}, {[this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); },
                                       [this] { lnkWebClick(); }});
    SetFixedFrame(Placement::Screen);
    SetGradient(QColor(0xFF, 0xFF, 0xFF), QColor(0xBF, 0xD8, 0xEF));
    qv::ShowLinkAtRest(ui.lnkWeb);
    ui.lnkWeb->adjustSize();
    SetHandCursor({ui.imgPDF, ui.lnkWeb, ui.btnChiudi});
    connect(ui.btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

void TfrmGuida::btnChiudiClick() {
    Close();
}

void TfrmGuida::lnkWebMouseDown() {
    qv::ShowLinkPressed(ui.lnkWeb);
}

void TfrmGuida::lnkWebMouseUp() {
    qv::ShowLinkAtRest(ui.lnkWeb);
}

void TfrmGuida::lnkWebClick() {
    qv::ShowLinkAtRest(ui.lnkWeb);
    // AppFolder is joined straight to the file name, so it must end with a separator.
    TMisc::Open(QStringLiteral("\"") + qv::AppFolder() + QStringLiteral("Guida.pdf\""));
}

void TfrmGuida::ShowTopic(QWidget* owner, const qv::HelpTopic& topic) {
    // topic is captured by reference, so the callback must run before ShowTopic returns.
    qv::OpenModal<TfrmGuida>(owner, [&topic](TfrmGuida& w) {
        w.ui.lblTitolo->setText(topic.title);
        w.ui.txtGuida->setPlainText(topic.Text());
    });
}

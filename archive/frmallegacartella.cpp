/*
 * Runs the attachments window for the record editor. The three rows of path, description, eraser,
 * browse and open controls are gathered into m_blocks, and each numbered handler passes its row to
 * one shared method, so the rows behave alike. The erasers are labels, so their clicks arrive
 * through the event filter. btnApplicaClick copies the six trimmed texts into the editor's labels
 * and closes the window.
 */
#include "archive/frmallegacartella.h"

#include "app/misc.h"
#include "archive/frmdatabase.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/onelinebox.h"
#include "platform/text.h"

#include <QMouseEvent>

TfrmAllegaCartella* frmAllegaCartella = nullptr;

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : TForm(owner) {
    // setupUi has to run first, because every pointer gathered below comes from ui.
    ui.setupUi(this);
    SetFixedFrame(Placement::Screen);
    SetGradient(QColor(0xEB, 0xE9, 0xE9), QColor(0xFF, 0xFF, 0xFF));
    // Row order is the index that the numbered handlers and eventFilter use: index 0 holds the 01
    // controls, and so on.
    m_blocks = {{{ui.txtFile01, ui.txtDesc01, ui.imgCancella01, ui.btnSfoglia01, ui.btnApri01},
                 {ui.txtFile02, ui.txtDesc02, ui.imgCancella02, ui.btnSfoglia02, ui.btnApri02},
                 {ui.txtFile03, ui.txtDesc03, ui.imgCancella03, ui.btnSfoglia03, ui.btnApri03}}};
    SetHandCursor({ui.imgCancella01, ui.imgCancella02, ui.imgCancella03});
    for (const Block& b : m_blocks) {
        // A label emits no click signal, so the filter lets eventFilter see releases on each
        // eraser.
        b.clear->installEventFilter(this);
        // A description is one field of the record: a pasted line break is a blank.
        qv::SetOneLineBox(b.desc);
    }

    // textChanged fires for setText too, so a path filled in before the window is shown, or
    // emptied by Clear, also sets the Open button through PathChanged.
    connect(ui.txtFile01, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile01Change);
    connect(ui.txtFile02, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile02Change);
    connect(ui.txtFile03, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile03Change);
    connect(ui.btnSfoglia01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia01Click);
    connect(ui.btnSfoglia02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia02Click);
    connect(ui.btnSfoglia03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia03Click);
    connect(ui.btnApri01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri01Click);
    connect(ui.btnApri02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri02Click);
    connect(ui.btnApri03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri03Click);
    connect(ui.btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(ui.btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

void TfrmAllegaCartella::txtFile01Change() {
    PathChanged(m_blocks[0]);
}
void TfrmAllegaCartella::txtFile02Change() {
    PathChanged(m_blocks[1]);
}
void TfrmAllegaCartella::txtFile03Change() {
    PathChanged(m_blocks[2]);
}
void TfrmAllegaCartella::btnSfoglia01Click() {
    Browse(m_blocks[0]);
}
void TfrmAllegaCartella::btnSfoglia02Click() {
    Browse(m_blocks[1]);
}
void TfrmAllegaCartella::btnSfoglia03Click() {
    Browse(m_blocks[2]);
}
void TfrmAllegaCartella::imgCancella01Click() {
    Clear(m_blocks[0]);
}
void TfrmAllegaCartella::imgCancella02Click() {
    Clear(m_blocks[1]);
}
void TfrmAllegaCartella::imgCancella03Click() {
    Clear(m_blocks[2]);
}
void TfrmAllegaCartella::btnApri01Click() {
    OpenPath(m_blocks[0]);
}
void TfrmAllegaCartella::btnApri02Click() {
    OpenPath(m_blocks[1]);
}
void TfrmAllegaCartella::btnApri03Click() {
    OpenPath(m_blocks[2]);
}

// Open is offered exactly while there is a path to open.
void TfrmAllegaCartella::PathChanged(const Block& b) {
    // A path of blanks counts as no path: for example, "   " trims to empty and disables Open.
    b.open->setEnabled(!qv::Trim(b.file->text()).isEmpty());
}

void TfrmAllegaCartella::Browse(const Block& b) {
    try {
        // Any kind of file may be attached.
        const QString chosen =
            qv::Dialogs().OpenFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                   QStringLiteral("Tutti i file (*)"));
        // An empty result keeps the current path.
        if (!chosen.isEmpty())
            b.file->setText(chosen);
    } catch (const std::exception&) {
        // If the dialog raises, the row's path is emptied, which also disables its Open button.
        b.file->setText(QString());
    }
}

void TfrmAllegaCartella::Clear(const Block& b) {
    b.file->setText(QString());
}

void TfrmAllegaCartella::OpenPath(const Block& b) {
    // The trimmed path goes to TMisc::Open inside double quotes; for example, C:\My files\a.txt is
    // passed as "C:\My files\a.txt".
    TMisc::Open(QStringLiteral("\"") + qv::Trim(b.file->text()) + QStringLiteral("\""));
}

void TfrmAllegaCartella::btnApplicaClick() {
    // Only a window tagged by the editor (the tag is compared after trimming), and only while the
    // editor exists, hands texts back; otherwise the click does nothing and the window stays open.
    if (qv::Trim(ui.lblMemory->text()) != QLatin1String("database") || !frmDatabase)
        return;
    Ui::TfrmDatabase& editor = frmDatabase->ui;
    // The trimmed texts replace all six editor labels, so an emptied row also clears that
    // attachment there; nothing is written to the archive here.
    editor.lblFile01->setText(qv::Trim(ui.txtFile01->text()));
    editor.lblDesc01->setText(qv::Trim(ui.txtDesc01->text()));
    editor.lblFile02->setText(qv::Trim(ui.txtFile02->text()));
    editor.lblDesc02->setText(qv::Trim(ui.txtDesc02->text()));
    editor.lblFile03->setText(qv::Trim(ui.txtFile03->text()));
    editor.lblDesc03->setText(qv::Trim(ui.txtDesc03->text()));
    Close();
}

void TfrmAllegaCartella::btnAnnullaClick() {
    Close();
}

bool TfrmAllegaCartella::eventFilter(QObject* watched, QEvent* e) {
    // The erasers are pictures: a left click on one is released over it.
    if (e->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(e);
        for (std::size_t i = 0; i < m_blocks.size(); ++i)
            if (watched == m_blocks[i].clear && me->button() == Qt::LeftButton &&
                m_blocks[i].clear->rect().contains(me->position().toPoint())) {
                if (i == 0)
                    imgCancella01Click();
                else if (i == 1)
                    imgCancella02Click();
                else
                    imgCancella03Click();
                // The handled release is consumed; every other event goes on to TForm.
                return true;
            }
    }
    return TForm::eventFilter(watched, e);
}

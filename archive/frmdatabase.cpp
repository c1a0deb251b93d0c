#include "archive/frmdatabase.h"

#include "app/frmavvio.h"
#include "app/frmguida.h"
#include "app/helptexts.h"
#include "archive/archive.h"
#include "archive/frmallegacartella.h"
#include "archive/frmcalendario.h"
#include "archive/scheda.h"
#include "archive/settings.h"
#include "lists/frmsegnalati.h"
#include "lists/frmtrovadatabase.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/numbered.h"
#include "platform/gui/onelinebox.h"
#include "platform/text.h"
#include "reports/frmanteprimaprev.h"
#include "reports/frmexpdatabase.h"
#include "reports/frmstampadatabase.h"

#include <QKeyEvent>

#include <vector>

TfrmDatabase* frmDatabase = nullptr;

namespace {

const QString kAccessFailure = qv::AccessFailureMessage();
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kCallerTag = QStringLiteral("database");

// The editor's handle and record buffer serve Save and browsing and outlive the window:
// the bytes after each field's text keep what the buffer last held.
qv::ArchiveFile& Archive() {
    static qv::ArchiveFile archive;
    return archive;
}

void Information(const QString& text, QWidget* parent) {
    qv::MessageDlg(qv::MsgKind::Information, text, parent);
}

} // namespace

TfrmDatabase::TfrmDatabase(QWidget* owner) : TForm(owner) {
    ui.setupUi(this);
    SetMaximizedFrame();
    SetGradient(QColor(QStringLiteral("#9DB5CA")), QColor(QStringLiteral("#FFFFFF")));
    m_boxes = qv::NumberedChildren<QLineEdit, kFields>(this, QStringLiteral("txtCampo"));
    m_titles = qv::NumberedChildren<QLabel, kFields>(this, QStringLiteral("titCampo"));
    WatchEdits();
    SetHints();
    ConnectButtons();
    FormCreate();
}

QList<QLineEdit*> TfrmDatabase::Edits() const {
    QList<QLineEdit*> edits(m_boxes.begin(), m_boxes.end());
    edits << ui.txtCodice << ui.txtData << ui.txtNote;
    return edits;
}

// Each edit's focus frame and where Return takes the focus from it.
void TfrmDatabase::WatchEdits() {
    const auto fieldFrames =
        qv::NumberedChildren<QWidget, kFields>(this, QStringLiteral("effCampo"));
    QList<QWidget*> frames(fieldFrames.begin(), fieldFrames.end());
    frames << ui.effCodice << ui.effData << ui.effNote;
    const QList<QLineEdit*> edits = Edits();
    for (qsizetype i = 0; i < edits.size(); ++i)
        SetFocusFrame(edits[i], frames[i]);
    // Return walks the fields in order, skipping the check box, and the note wraps round to
    // the first field. The date box, last before the note, has keys of its own. The key
    // still reaches the edit.
    SetReturnOrder({edits.begin(), edits.end() - 1}, ReturnEnd::Stops, ReturnKey::ToBox);
    SetReturnOrder({ui.txtNote, ui.txtCampo01}, ReturnEnd::Stops, ReturnKey::ToBox);
}

// The status-strip hints of the buttons, the flag and the date box.
void TfrmDatabase::SetHints() {
    SetHintStrip(ui.panInfo);
    const struct {
        QWidget* control;
        const char* hint;
    } hints[] = {
        {ui.cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {ui.cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda "
                        "duplicando i dati correnti."},
        {ui.cmdSalva, "Salva la scheda corrente in archivio."},
        {ui.cmdTrova, "Trova una scheda in archivio."},
        {ui.cmdFile, "Allega file alla scheda corrente."},
        {ui.cmdAnteprima, "Visualizza l'anteprima di stampa."},
        {ui.cmdStampa, "Stampa la scheda corrente."},
        {ui.cmdSegnalati, "Visualizza il riepilogo dei record segnalati."},
        {ui.cmdPrimo, "Visualizza la prima scheda in archivio."},
        {ui.cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {ui.cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {ui.cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {ui.cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {ui.cmdGuida, "Visualizza la guida in linea."},
        {ui.cmdEsci, "Esci dalla schermata di lavoro corrente."},
        {ui.chkSegnala, "Aggiungi la scheda corrente all'elenco dei record segnalati."},
        {ui.txtData, "Premi un tasto qualsiasi per importare una data dal calendario."},
    };
    for (const auto& h : hints)
        SetHint(h.control, QString::fromUtf8(h.hint));
    // The background clears the strip; the edits, titles, pictures, the strip itself and
    // the position leave it as it is.
    ClearHintOver({this, ui.panContainer, ui.shpGruppo01, ui.shpGruppo02, ui.shpGruppo03,
                   ui.shpGruppo04, ui.shpGruppo05, ui.shpGruppo06, ui.shpGruppo07, ui.shpGruppo08,
                   ui.shpGruppo09, ui.shpSezione01, ui.shpSezione02, ui.shpTitolo,
                   ui.titNomeArchivio});
}

// The buttons, each with the hand cursor and its click handler.
void TfrmDatabase::ConnectButtons() {
    const struct {
        QPushButton* button;
        void (TfrmDatabase::*click)();
    } buttons[] = {
        {ui.cmdNuovo, &TfrmDatabase::cmdNuovoClick},
        {ui.cmdDuplica, &TfrmDatabase::cmdDuplicaClick},
        {ui.cmdSalva, &TfrmDatabase::cmdSalvaClick},
        {ui.cmdTrova, &TfrmDatabase::cmdTrovaClick},
        {ui.cmdFile, &TfrmDatabase::cmdFileClick},
        {ui.cmdAnteprima, &TfrmDatabase::cmdAnteprimaClick},
        {ui.cmdStampa, &TfrmDatabase::cmdStampaClick},
        {ui.cmdSegnalati, &TfrmDatabase::cmdSegnalatiClick},
        {ui.cmdPrimo, &TfrmDatabase::cmdPrimoClick},
        {ui.cmdIndietro, &TfrmDatabase::cmdIndietroClick},
        {ui.cmdAvanti, &TfrmDatabase::cmdAvantiClick},
        {ui.cmdUltimo, &TfrmDatabase::cmdUltimoClick},
        {ui.cmdEsporta, &TfrmDatabase::cmdEsportaClick},
        {ui.cmdGuida, &TfrmDatabase::cmdGuidaClick},
        {ui.cmdEsci, &TfrmDatabase::cmdEsciClick},
    };
    for (const auto& b : buttons) {
        SetHandCursor({b.button});
        connect(b.button, &QPushButton::clicked, this, b.click);
    }
}

void TfrmDatabase::FormCreate() {
    qv::FormCreateDates();
    // The boxes hold one line of no more characters than their record fields.
    using F = qv::TScheda::FieldId;
    for (int n = 1; n <= kFields; ++n)
        qv::SetOneLineBox(m_boxes[n - 1], qv::TScheda::Capacity(qv::TScheda::Campo(n)));
    qv::SetOneLineBox(ui.txtCodice, qv::TScheda::Capacity(F::Codice));
    qv::SetOneLineBox(ui.txtData, qv::TScheda::Capacity(F::Data));
    qv::SetOneLineBox(ui.txtNote, qv::TScheda::Capacity(F::Note));
}

void TfrmDatabase::FormShow() {
    // A settings file that cannot be read or written back stops here, before the screen is
    // reset, and reaches the default error report.
    qv::RunHandler([this] {
        qv::ArchiveSettings settings;
        ui.titNomeArchivio->setText(settings.Name());
        for (int n = 1; n <= kFields; ++n)
            m_titles[n - 1]->setText(settings.Title(n));
        settings.UpdateFile();
        NewRecord();
    });
}

// The new-record state: no question about what the screen held.
void TfrmDatabase::NewRecord() {
    for (QLineEdit* edit : Edits())
        edit->clear();
    ui.chkSegnala->setChecked(false);
    for (QLabel* l : {ui.lblFile01, ui.lblFile02, ui.lblFile03, ui.lblDesc01, ui.lblDesc02,
                      ui.lblDesc03, ui.lblPosizione})
        l->clear();
    ui.txtCampo01->setFocus();
}

void TfrmDatabase::cmdNuovoClick() {
    NewRecord();
}

void TfrmDatabase::FillRecord(qv::TScheda& record) const {
    using F = qv::TScheda::FieldId;
    for (int n = 1; n <= kFields; ++n)
        record.SetField(qv::TScheda::Campo(n), m_boxes[n - 1]->text());
    record.SetField(F::Codice, ui.txtCodice->text());
    record.SetField(F::Data, ui.txtData->text());
    record.SetField(F::Note, ui.txtNote->text());
    record.SetSegnala(ui.chkSegnala->isChecked());
    record.SetField(F::File01, ui.lblFile01->text());
    record.SetField(F::File02, ui.lblFile02->text());
    record.SetField(F::File03, ui.lblFile03->text());
    record.SetField(F::Desc01, ui.lblDesc01->text());
    record.SetField(F::Desc02, ui.lblDesc02->text());
    record.SetField(F::Desc03, ui.lblDesc03->text());
}

void TfrmDatabase::cmdSalvaClick() {
    const struct {
        QLineEdit* edit;
        const char* warning;
    } required[] = {
        {ui.txtCampo01, "Attenzione: per salvare la scheda è necessario compilare il primo campo "
                        "del database."},
        {ui.txtCodice, "Attenzione: per salvare la scheda è necessario compilare il campo Codice."},
        {ui.txtData, "Attenzione: per salvare la scheda è necessario compilare il campo Data."},
    };
    for (const auto& r : required) {
        if (qv::Trim(r.edit->text()).isEmpty()) {
            qv::MessageDlg(qv::MsgKind::Warning, QString::fromUtf8(r.warning), this);
            r.edit->setFocus();
            return;
        }
    }

    // An empty position is a new record, appended; a number names the record to overwrite.
    const QString position = qv::Trim(ui.lblPosizione->text());
    qint64 stored = 0;
    try {
        stored = Archive().Session([&](qv::ArchiveFile& a) {
            if (position.isEmpty()) {
                FillRecord(a.Record());
                return a.WriteAtEnd();
            }
            const qint64 n = qv::PositionNumber(position);
            FillRecord(a.Record());
            return a.WriteAt(n);
        });
    } catch (const std::exception&) {
        // The screen and the position stay as they were, so a failed new record is still
        // appended by the next Save.
        qv::MessageDlg(qv::MsgKind::Error, kAccessFailure, this);
        return;
    }
    ui.lblPosizione->setText(QString::number(stored));
    Information(position.isEmpty()
                    ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
                    : QStringLiteral("Le modifiche apportate alla scheda corrente sono state "
                                     "salvate in archivio."),
                this);
}

void TfrmDatabase::cmdEsciClick() {
    Close();
}

void TfrmDatabase::FormClose() {
    frmAvvio->Show();
}

void TfrmDatabase::ShowRecord(const qv::TScheda& record, qint64 number) {
    using F = qv::TScheda::FieldId;
    for (int n = 1; n <= kFields; ++n)
        m_boxes[n - 1]->setText(record.Field(qv::TScheda::Campo(n)));
    ui.txtCodice->setText(record.Field(F::Codice));
    ui.txtData->setText(record.Field(F::Data));
    ui.txtNote->setText(record.Field(F::Note));
    // Any other value than the two words leaves the box as it was.
    const QString flag = record.Field(F::Segnala);
    if (flag == QStringLiteral("Sì"))
        ui.chkSegnala->setChecked(true);
    else if (flag == QLatin1String("No"))
        ui.chkSegnala->setChecked(false);
    ui.lblFile01->setText(record.Field(F::File01));
    ui.lblFile02->setText(record.Field(F::File02));
    ui.lblFile03->setText(record.Field(F::File03));
    ui.lblDesc01->setText(record.Field(F::Desc01));
    ui.lblDesc02->setText(record.Field(F::Desc02));
    ui.lblDesc03->setText(record.Field(F::Desc03));
    ui.lblPosizione->setText(QString::number(number));
    // A long text is read from its start, not from where setting it left the cursor.
    for (QLineEdit* edit : m_boxes)
        edit->setCursorPosition(0);
    for (QLineEdit* edit : {ui.txtCodice, ui.txtData, ui.txtNote})
        edit->setCursorPosition(0);
}

// Each button opens the archive, reads at most the one record it shows and closes it again.
void TfrmDatabase::Browse(qv::BrowseStep step) {
    using K = qv::BrowseOutcome::Kind;
    const QString position = qv::Trim(ui.lblPosizione->text());
    qv::BrowseOutcome outcome;
    try {
        outcome = Archive().Session([&](qv::ArchiveFile& a) {
            qv::BrowseOutcome o = qv::Browse(step, position, a.RecordCount());
            if (o.kind == K::Show)
                o.number = a.ReadAt(o.number);
            return o;
        });
    } catch (const std::exception&) {
        // Nothing on screen has changed yet.
        qv::MessageDlg(qv::MsgKind::Error, kAccessFailure, this);
        return;
    }
    switch (outcome.kind) {
    case K::Show:
        ShowRecord(Archive().Record(), outcome.number);
        break;
    case K::Empty:
        if (outcome.clearPosition)
            ui.lblPosizione->clear();
        Information(kEmptyArchive, this);
        break;
    case K::Silent:
        break;
    }
}

void TfrmDatabase::cmdPrimoClick() {
    Browse(qv::BrowseStep::First);
}
void TfrmDatabase::cmdIndietroClick() {
    Browse(qv::BrowseStep::Previous);
}
void TfrmDatabase::cmdAvantiClick() {
    Browse(qv::BrowseStep::Next);
}
void TfrmDatabase::cmdUltimoClick() {
    Browse(qv::BrowseStep::Last);
}

void TfrmDatabase::cmdDuplicaClick() {
    if (qv::Trim(ui.lblPosizione->text()).isEmpty()) {
        qv::MessageDlg(qv::MsgKind::Warning,
                       QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                      "soltanto dopo che questa è stata inserita in archivio."),
                       this);
        return;
    }
    // The texts and the flag stay; the copy starts without attachments and as a new record,
    // so the next Save appends it.
    for (QLabel* l : {ui.lblFile01, ui.lblFile02, ui.lblFile03, ui.lblDesc01, ui.lblDesc02,
                      ui.lblDesc03, ui.lblPosizione})
        l->clear();
    try {
        Archive().Session([this](qv::ArchiveFile&) { ui.txtCampo01->setFocus(); });
    } catch (const std::exception&) {
        qv::MessageDlg(qv::MsgKind::Error, kAccessFailure, this);
        return;
    }
    Information(QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                               "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda "
                               "in archivio."),
                this);
}

// The windows opened from the editor: created for one use with the editor as owner, handed
// what they need, shown modally and freed. Whatever they write into the editor stays.

void TfrmDatabase::cmdTrovaClick() {
    qv::OpenModal<TfrmTrovaDatabase>(
        this, [](TfrmTrovaDatabase& w) { w.ui.lblMemory->setText(kCallerTag); });
}

void TfrmDatabase::cmdFileClick() {
    qv::OpenModal<TfrmAllegaCartella>(this, [this](TfrmAllegaCartella& w) {
        w.ui.lblMemory->setText(kCallerTag);
        w.ui.txtFile01->setText(qv::Trim(ui.lblFile01->text()));
        w.ui.txtDesc01->setText(qv::Trim(ui.lblDesc01->text()));
        w.ui.txtFile02->setText(qv::Trim(ui.lblFile02->text()));
        w.ui.txtDesc02->setText(qv::Trim(ui.lblDesc02->text()));
        w.ui.txtFile03->setText(qv::Trim(ui.lblFile03->text()));
        w.ui.txtDesc03->setText(qv::Trim(ui.lblDesc03->text()));
    });
}

void TfrmDatabase::cmdSegnalatiClick() {
    qv::OpenModal<TfrmSegnalati>(this);
}

void TfrmDatabase::cmdStampaClick() {
    qv::OpenModal<TfrmStampaDatabase>(this);
}

void TfrmDatabase::cmdAnteprimaClick() {
    qv::OpenModal<TfrmAnteprimaPrev>(this);
}

void TfrmDatabase::cmdEsportaClick() {
    qv::OpenModal<TfrmExpDatabase>(this);
}

void TfrmDatabase::cmdGuidaClick() {
    TfrmGuida::ShowTopic(this, qv::HelpDatabase());
}

// The date is never typed: Backspace and Delete empty the box, any other key brings up the
// date picker (Return too, so Return does not lead on to the note).
bool TfrmDatabase::txtDataKeyDown(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        ui.txtData->clear();
        return true;
    // Moving on with Tab, and a modifier pressed on its own, are not requests for a date.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return false;
    default:
        break;
    }
    qv::OpenModal<TfrmCalendario>(this,
                                  [](TfrmCalendario& w) { w.ui.lblMemory->setText(kCallerTag); });
    return true;
}

bool TfrmDatabase::KeyDown(QWidget* control, QKeyEvent* e) {
    return control == ui.txtData && txtDataKeyDown(e);
}

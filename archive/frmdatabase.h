#pragma once
#include "archive/browse.h"
#include "archive/scheda.h"
#include "platform/gui/form.h"
#include "ui_frmdatabase.h"

#include <QList>
#include <QtGlobal>
#include <array>

// The record editor: one record of the archive at a time under the user's field titles.
// Its controls are the record on screen for every window it opens.
class TfrmDatabase : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmDatabase(QWidget* owner = nullptr);
    Ui::TfrmDatabase ui;

    // Puts a record read from the archive on screen, with its 1-based number.
    void ShowRecord(const qv::TScheda& record, qint64 number);
    static constexpr int kFields = qv::TScheda::kTextFields;
    // The boxes of text fields 1 to 20, in order, and their title labels.
    const std::array<QLineEdit*, kFields>& FieldBoxes() const { return m_boxes; }
    const std::array<QLabel*, kFields>& FieldTitles() const { return m_titles; }

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdSegnalatiClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    // The date box's own keys.
    bool KeyDown(QWidget* control, QKeyEvent* e) override;

private:
    // The 23 edits in record order: fields 1 to 20, code, date, note.
    QList<QLineEdit*> Edits() const;
    void WatchEdits();
    void SetHints();
    void ConnectButtons();
    bool txtDataKeyDown(QKeyEvent* e);
    void NewRecord();
    void Browse(qv::BrowseStep step);
    void FillRecord(qv::TScheda& record) const;

    std::array<QLineEdit*, kFields> m_boxes{};
    std::array<QLabel*, kFields> m_titles{};
};

extern TfrmDatabase* frmDatabase;

#pragma once
#include "lists/listpanel.h"
#include "platform/gui/form.h"
#include "ui_frmsegnalati.h"

// The flagged-list window: every record flagged "Sì", listed when the window is shown.
class TfrmSegnalati : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmSegnalati(QWidget* owner = nullptr);
    Ui::TfrmSegnalati ui;

    void btnChiudiClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

    qv::TListPanel& Panel() { return *m_panel; }
    // The key of the last find in a flagged-list window, kept for the whole run.
    static const QString& LastFindKey();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    bool KeyDown(QWidget* control, QKeyEvent* e) override;

private:
    qv::TListPanel* m_panel = nullptr;
};

extern TfrmSegnalati* frmSegnalati;

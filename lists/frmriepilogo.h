#pragma once
#include "lists/listpanel.h"
#include "platform/gui/form.h"
#include "ui_frmriepilogo.h"

// The summary result window: the records of a code within the chosen interval, in archive
// order, with their count; opened anew for every summary by the criteria window.
class TfrmRiepilogo : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget* owner = nullptr);
    Ui::TfrmRiepilogo ui;

    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick();
    static const QString& LastFindKey();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;

private:
    qv::TListPanel* m_panel;
};

extern TfrmRiepilogo* frmRiepilogo;

#pragma once
#include "platform/gui/dialogs.h"
#include "platform/gui/form.h"
#include "ui_frmmenuriepilogo.h"

// The summary criteria window: a year, an optional code and a day-and-month interval.
class TfrmMenuRiepilogo : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget* owner = nullptr);
    Ui::TfrmMenuRiepilogo ui;

    void btnEsciClick();
    void btnVisualizzaClick();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void Exit(QWidget* control) override;
    bool KeyDown(QWidget* control, QKeyEvent* e) override;
    void KeyUp(QWidget* control, QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void btnVisualizzaMouseDown();
    void MirrorYear();
    // Shows a refused check's message, puts the focus on the box to correct (if any) and
    // hides the wait text.
    void Refuse(qv::MsgKind kind, const QString& message, QWidget* focus);
    bool Checked();
};

extern TfrmMenuRiepilogo* frmMenuRiepilogo;

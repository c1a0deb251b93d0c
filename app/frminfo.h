#pragma once
#include "platform/gui/form.h"
#include "ui_frminfo.h"

// The information window: the product's logo and a mail link to the maker.
class TfrmInfo : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner = nullptr);
    Ui::TfrmInfo ui;

    // The link that starts a message to the maker, as the mail program receives it.
    static QString MailLink();

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QPoint m_panelPlace;
};

extern TfrmInfo* frmInfo;

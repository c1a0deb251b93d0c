#pragma once
#include "platform/gui/form.h"
#include "ui_frmsplash.h"

// The maker's web site, shown and opened by the credits window and the start window.
inline constexpr char kSitoWeb[] = "https://www.example.com/quorvane";

// The credits window: the product picture and a link to the maker's web site.
class TfrmSplash : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);
    Ui::TfrmSplash ui;

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

extern TfrmSplash* frmSplash;

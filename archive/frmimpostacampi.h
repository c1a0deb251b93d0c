#pragma once
#include "archive/scheda.h"
#include "platform/gui/form.h"
#include "ui_frmimpostacampi.h"

#include <array>

// The field-titles settings: the titles of the twenty text fields of a record.
class TfrmImpostaCampi : public qv::TForm {
    Q_OBJECT
public:
    static constexpr int kFields = qv::TScheda::kTextFields;

    explicit TfrmImpostaCampi(QWidget* owner = nullptr);
    Ui::TfrmImpostaCampi ui;

    void btnApplicaClick();
    void btnAnnullaClick();

    // Box, title label and focus frame of field n (1 to 20).
    QLineEdit* Box(int n) const { return m_box[n - 1]; }
    QLabel* Title(int n) const { return m_title[n - 1]; }
    QFrame* Frame(int n) const { return m_frame[n - 1]; }

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    // The twenty boxes share one key-up handler.
    void KeyUp(QWidget* control, QKeyEvent* e) override;

private:
    // 1 to 20 for one of the twenty boxes, 0 for anything else.
    int FieldOf(const QWidget* control) const;

    std::array<QLineEdit*, kFields> m_box{};
    std::array<QLabel*, kFields> m_title{};
    std::array<QFrame*, kFields> m_frame{};
};

extern TfrmImpostaCampi* frmImpostaCampi;

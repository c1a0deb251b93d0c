#pragma once
#include "lists/listpanel.h"
#include "lists/recordfilter.h"
#include "platform/gui/form.h"
#include "ui_frmtrovadatabase.h"

#include <array>

// The search window: up to ten partial keys on fields 1 to 10, then the list of the records
// that hold them all. Opened by the record editor, which sets the caller tag in lblMemory.
class TfrmTrovaDatabase : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaDatabase(QWidget* owner = nullptr);
    Ui::TfrmTrovaDatabase ui;

    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

    qv::TListPanel& Panel() { return *m_panel; }
    // The key of the last find in a search window, kept for the whole run.
    static const QString& LastFindKey();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    bool KeyDown(QWidget* control, QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void btnCercaMouseDown();

    // Filters on text fields 1 to 10 and their titles.
    static constexpr int kFilters = qv::SearchFilter::kFields;
    std::array<QLineEdit*, kFilters> m_filters{};
    std::array<QLabel*, kFilters> m_titles{};
    qv::TListPanel* m_panel = nullptr;
};

extern TfrmTrovaDatabase* frmTrovaDatabase;

#pragma once
#include "platform/gui/form.h"
#include "ui_frmallegacartella.h"

#include <array>

// The attachments window: up to three file paths with a description each, for the record
// on the record editor's screen. Apply hands them back to the editor; only the editor's
// Save stores them.
class TfrmAllegaCartella : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* owner = nullptr);
    Ui::TfrmAllegaCartella ui;

    void txtFile01Change();
    void txtFile02Change();
    void txtFile03Change();
    void btnSfoglia01Click();
    void btnSfoglia02Click();
    void btnSfoglia03Click();
    void imgCancella01Click();
    void imgCancella02Click();
    void imgCancella03Click();
    void btnApri01Click();
    void btnApri02Click();
    void btnApri03Click();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The controls of one attachment; the three blocks behave alike.
    struct Block {
        QLineEdit* file;
        QLineEdit* desc;
        QLabel* clear;
        QPushButton* browse;
        QPushButton* open;
    };
    void PathChanged(const Block& b);
    void Browse(const Block& b);
    void Clear(const Block& b);
    void OpenPath(const Block& b);

    std::array<Block, 3> m_blocks;
};

extern TfrmAllegaCartella* frmAllegaCartella;

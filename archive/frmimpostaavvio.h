#pragma once
#include "platform/gui/form.h"
#include "ui_frmimpostaavvio.h"

#include <QImage>

// The start-window settings: the archive name, the subtitle and the start picture.
class TfrmImpostaAvvio : public qv::TForm {
    Q_OBJECT
public:
    explicit TfrmImpostaAvvio(QWidget* owner = nullptr);
    Ui::TfrmImpostaAvvio ui;

    void btnSfogliaClick();
    void btnCancLogoClick();
    void btnRipristinaClick();
    void btnAnnullaClick();
    void btnApplicaClick();

    // The picture being set, at its own pixel size; imgLogo shows it fitted into its box.
    const QImage& Logo() const { return m_logo; }

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;

private:
    void SetLogo(const QImage& picture);
    // Loads a picture file; the built-in picture takes the place of one that cannot be loaded.
    void LoadLogo(const QString& path);
    // Writes Logo.bmp; the reason it could not, or an empty text.
    QString SaveLogo() const;

    QImage m_logo;
};

extern TfrmImpostaAvvio* frmImpostaAvvio;

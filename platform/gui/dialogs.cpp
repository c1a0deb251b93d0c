/*
 * Routes every message box and open-file dialog through one DialogBackend: a test back end
 * installed with SetDialogBackend, or otherwise a QtDialogs created on first use. QtDialogs builds
 * a QMessageBox with MsgHeadline's word in bold over the message, adds English buttons chosen by
 * kind, and maps the button pressed back to a MsgButton. MessageDlg, ShowMessage and Confirm only
 * pick the kind and pass the call on.
 */
#include "platform/gui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qv {

namespace {

class QtDialogs final : public DialogBackend {
public:
    MsgButton Message(QWidget* parent, MsgKind kind, const QString& text) override {
        // Without a parent, the box belongs to the active window, which may itself be null.
        if (!parent)
            parent = QApplication::activeWindow();
        QMessageBox box(parent);
        box.setWindowTitle(QStringLiteral(" Quorvane"));
        const QString headline = MsgHeadline(kind);
        // A plain box shows the message as its main text, with no headline.
        if (headline.isEmpty()) {
            box.setText(text);
        } else {
            box.setText(QStringLiteral("<b>%1</b>").arg(headline));
            box.setInformativeText(text);
        }
        switch (kind) {
        case MsgKind::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgKind::Confirmation:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgKind::Plain:
            break;
        }
        // English captions whatever the desktop's language.
        auto add = [&box](const char* caption, QMessageBox::ButtonRole role) {
            return box.addButton(QString::fromLatin1(caption), role);
        };
        QPushButton* first = nullptr;
        QPushButton* second = nullptr;
        if (kind == MsgKind::Confirmation) {
            first = add("Yes", QMessageBox::YesRole);
            second = add("No", QMessageBox::NoRole);
        } else if (kind == MsgKind::Plain) {
            first = add("OK", QMessageBox::AcceptRole);
        } else {
            first = add("OK", QMessageBox::AcceptRole);
            second = add("Cancel", QMessageBox::RejectRole);
        }
        box.setDefaultButton(first);
        box.exec();
        // With a single button, any way the box ends counts as that button. With two buttons,
        // anything but the first, including closing the box without pressing a button, counts as
        // the second.
        const bool firstPressed = box.clickedButton() == first || !second;
        if (kind == MsgKind::Confirmation)
            return firstPressed ? MsgButton::Yes : MsgButton::No;
        return firstPressed ? MsgButton::OK : MsgButton::Cancel;
    }

    QString OpenFile(QWidget* parent, const QString& title, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    }
};

// Null means the real back end is used. An installed back end is never deleted here, so the caller
// keeps it alive.
DialogBackend*& Current() {
    static DialogBackend* current = nullptr;
    return current;
}

} // namespace

void SetDialogBackend(DialogBackend* backend) {
    Current() = backend;
}

DialogBackend& Dialogs() {
    // Created on the first call to Dialogs and kept until the program ends.
    static QtDialogs real;
    return Current() ? *Current() : real;
}

QString MsgHeadline(MsgKind kind) {
    switch (kind) {
    case MsgKind::Warning:
        return QStringLiteral("Warning");
    case MsgKind::Error:
        return QStringLiteral("Error");
    case MsgKind::Information:
        return QStringLiteral("Information");
    case MsgKind::Confirmation:
        return QStringLiteral("Confirm");
    case MsgKind::Plain:
        break;
    }
    return QString();
}

MsgButton MessageDlg(MsgKind kind, const QString& text, QWidget* parent) {
    return Dialogs().Message(parent, kind, text);
}

void ShowMessage(const QString& text, QWidget* parent) {
    Dialogs().Message(parent, MsgKind::Plain, text);
}

bool Confirm(const QString& text, QWidget* parent) {
    // A test back end that answers a confirmation with OK or Cancel counts as consent.
    return Dialogs().Message(parent, MsgKind::Confirmation, text) != MsgButton::No;
}

} // namespace qv

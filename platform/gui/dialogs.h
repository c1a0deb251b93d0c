#pragma once
// Message boxes and the open-file dialog. Everything goes through one replaceable back end,
// so tests can see what was shown and answer in place of the user.
#include <QString>

class QWidget;

namespace qv {

enum class MsgKind { Warning, Error, Information, Confirmation, Plain };
enum class MsgButton { OK, Cancel, Yes, No };

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // Warning, Error and Information boxes offer OK and Cancel, a confirmation Yes and No,
    // a plain box OK alone. Returns the button pressed.
    virtual MsgButton Message(QWidget* parent, MsgKind kind, const QString& text) = 0;
    // The chosen path, or an empty text when the user cancels.
    virtual QString OpenFile(QWidget* parent, const QString& title, const QString& filter) = 0;
};

// The back end in use; tests install theirs, nullptr restores the real one.
void SetDialogBackend(DialogBackend* backend);
DialogBackend& Dialogs();

// The English type word shown as the box's headline; empty for a plain box.
QString MsgHeadline(MsgKind kind);

MsgButton MessageDlg(MsgKind kind, const QString& text, QWidget* parent = nullptr);
// A plain box with OK alone.
void ShowMessage(const QString& text, QWidget* parent = nullptr);
// A confirmation box: true unless the user answers No.
bool Confirm(const QString& text, QWidget* parent = nullptr);

} // namespace qv

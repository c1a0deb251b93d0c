/*
 * Installs each fake as the process-wide dialog or opener backend for its lifetime and removes it
 * on destruction. Each message box is recorded before it is answered.
 */
#include "tests/support/seamfakes.h"

namespace qvtest {

FakeDialogs::FakeDialogs() {
    qv::SetDialogBackend(this);
}
FakeDialogs::~FakeDialogs() {
    qv::SetDialogBackend(nullptr);
}

qv::MsgButton FakeDialogs::Message(QWidget*, qv::MsgKind kind, const QString& text) {
    shown.push_back({kind, text});
    // The hook runs after recording, so shown.back() is the box now open.
    if (onMessage)
        onMessage(shown.back());
    if (!answers.empty()) {
        const qv::MsgButton a = answers.front();
        answers.pop_front();
        return a;
    }
    return kind == qv::MsgKind::Confirmation ? qv::MsgButton::Yes : qv::MsgButton::OK;
}

QString FakeDialogs::OpenFile(QWidget*, const QString& title, const QString&) {
    fileDialogTitles << title;
    // An empty queue yields an empty path.
    if (files.empty())
        return QString();
    QString f = files.front();
    files.pop_front();
    return f;
}

FakeOpener::FakeOpener() {
    qv::SetOpenerBackend(this);
}
FakeOpener::~FakeOpener() {
    qv::SetOpenerBackend(nullptr);
}

} // namespace qvtest

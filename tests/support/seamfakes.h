#pragma once
// Fakes of the message boxes, the file dialog and the system opener, for the tests and the
// benchmarks alike: nothing may block or leave the process while they run.
#include "platform/gui/dialogs.h"
#include "platform/gui/opener.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace qvtest {

struct ShownMessage {
    qv::MsgKind kind;
    QString text;
};

// Records every box and answers from a queue (OK / Yes when the queue is empty).
class FakeDialogs : public qv::DialogBackend {
public:
    FakeDialogs();
    ~FakeDialogs() override;
    qv::MsgButton Message(QWidget* parent, qv::MsgKind kind, const QString& text) override;
    QString OpenFile(QWidget* parent, const QString& title, const QString& filter) override;

    std::vector<ShownMessage> shown;
    std::deque<qv::MsgButton> answers;
    std::deque<QString> files;
    QStringList fileDialogTitles;
    // Runs while a box is "open", e.g. to look at the windows behind it.
    std::function<void(const ShownMessage&)> onMessage;
};

class FakeOpener : public qv::OpenerBackend {
public:
    FakeOpener();
    ~FakeOpener() override;
    void Open(const QString& argument) override { opened << argument; }
    QStringList opened;
};

} // namespace qvtest

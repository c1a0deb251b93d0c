#pragma once
// Fakes of the message boxes, the file dialog, the system opener and the report output, for
// the tests and the benchmarks alike: nothing may block or leave the process while they run.
#include "platform/gui/dialogs.h"
#include "platform/gui/opener.h"
#include "platform/gui/reportoutput.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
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

// Keeps what would have been printed or previewed.
class FakeReportOutput : public qv::ReportOutputBackend {
public:
    FakeReportOutput() { qv::SetReportOutputBackend(this); }
    ~FakeReportOutput() override { qv::SetReportOutputBackend(nullptr); }

    bool Print(QWidget* parent, const qv::TReport& report) override {
        printed.push_back(report.PreparedPages());
        lastPrinted = report;
        parents << parent;
        return answer;
    }
    void Preview(QWidget* parent, const qv::TReport& report) override {
        previewed.push_back(report.PreparedPages());
        parents << parent;
        if (onPreview)
            onPreview();
    }

    std::vector<std::vector<qv::PreparedPage>> printed;
    std::vector<std::vector<qv::PreparedPage>> previewed;
    std::optional<qv::TReport> lastPrinted; // the whole report, memos and all
    QList<QWidget*> parents;
    bool answer = true; // what the print dialog answers: true prints, false cancels
    std::function<void()> onPreview;
};

} // namespace qvtest

#pragma once
// A report back end that keeps what would have been printed or previewed.
#include "platform/gui/reportoutput.h"

#include <QList>
#include <functional>
#include <vector>

class QWidget;

namespace qvtest {

class FakeReportOutput : public qv::ReportOutputBackend {
public:
    FakeReportOutput() { qv::SetReportOutputBackend(this); }
    ~FakeReportOutput() override { qv::SetReportOutputBackend(nullptr); }

    bool Print(QWidget* parent, const qv::TReport& report) override {
        printed.push_back(report.PreparedPages());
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
    QList<QWidget*> parents;
    bool answer = true; // what the print dialog answers: true prints, false cancels
    std::function<void()> onPreview;
};

} // namespace qvtest

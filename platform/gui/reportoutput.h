#pragma once
// Printing and previewing prepared reports. Both go through one replaceable back end, so
// tests see the prepared sheets without a print dialog or a preview window.
#include "platform/report.h"

class QPainter;
class QPrinter;
class QWidget;

namespace qv {

class ReportOutputBackend {
public:
    virtual ~ReportOutputBackend() = default;
    // Shows the print dialog, then prints the prepared sheets; false when the user cancels.
    virtual bool Print(QWidget* parent, const TReport& report) = 0;
    // Shows the prepared sheets in a modal preview window; returns when it closes.
    virtual void Preview(QWidget* parent, const TReport& report) = 0;
};

// The back end in use; tests install theirs, nullptr restores the real one.
void SetReportOutputBackend(ReportOutputBackend* backend);
ReportOutputBackend& ReportOutput();

bool PrintReport(const TReport& report, QWidget* parent);
void PreviewReport(const TReport& report, QWidget* parent);

// The drawing shared by the printer, the preview and the thumbnails.
// Paper and orientation of the report's first sheet, drawn edge to edge (the templates
// hold their own margins).
void SetUpPrinter(QPrinter& printer, const TReport& report);
// Draws the prepared sheets on a printer set up as above, within the printer's page range.
void RenderReport(QPrinter& printer, const TReport& report);
// Draws one sheet; `dotsPerUnit` device pixels to a report unit.
void RenderPage(QPainter& painter, const PreparedPage& page, double dotsPerUnit);

} // namespace qv

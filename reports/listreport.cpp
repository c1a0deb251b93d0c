/*
 * Loads the list report template and fills its title and lines, sizing the memo and band before
 * preparing.
 */
#include "reports/listreport.h"

namespace qv {

TReport LoadListReport() {
    return LoadReport(QStringLiteral(":/reports/listreport.report"));
}

void FillListReport(TReport& report, const QString& title, const QStringList& lines) {
    report.Memo(QStringLiteral("txtTitolo")).SetText(title);
    ReportObject& memo = report.Memo(QStringLiteral("txtRiepilogo"));
    memo.lines.clear();
    for (const QString& line : lines)
        memo.lines << line;
    ReportBand& band = report.Band(QStringLiteral("MasterData"));
    // For example, 10 lines give a memo 128.22 units high and a band of 138.22.
    memo.height = double(memo.lines.size()) * kListLineHeight;
    // A small gap under the last line.
    band.height = memo.height + 10;
    report.Prepare();
}

} // namespace qv

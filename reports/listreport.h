#pragma once
// The list report: the search, flagged-list and summary windows print their lines through it.
#include "platform/report.h"

#include <QString>
#include <QStringList>

namespace qv {

// Distance from one list line to the next on paper, in report units (3.39 mm).
constexpr double kListLineHeight = 12.822;

// The list report's template, fresh.
TReport LoadListReport();
// Puts the title and the lines (one memo line each, in the order given) into the template
// and sizes the lines' memo and its band to them, then prepares the sheets.
void FillListReport(TReport& report, const QString& title, const QStringList& lines);

} // namespace qv

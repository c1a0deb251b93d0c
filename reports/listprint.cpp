/*
 * Loads a fresh list report, fills it with the title and lines, and prints it.
 */
#include "reports/listprint.h"

#include "platform/gui/reportoutput.h"
#include "reports/listreport.h"

void PrintList(QWidget* owner, const QString& title, const QStringList& lines) {
    qv::TReport report = qv::LoadListReport();
    qv::FillListReport(report, title, lines);
    qv::PrintReport(report, owner);
}

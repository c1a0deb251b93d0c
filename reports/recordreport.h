#pragma once
// The record report: one record as the record editor shows it, on one A4 sheet.
#include "platform/report.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <array>

namespace qv {

// What the report prints of the record on screen: the titles and values of rows 1 to 23
// (the twenty fields, then code, date and note) as the editor shows them, and the flag.
struct RecordOnScreen {
    std::array<QString, 23> titles;
    std::array<QString, 23> values;
    bool flagged = false;
};

// Fills the template: page, title, the 24 rows (trimmed) and the footer with the moment of
// printing. Every memo named here must be in the template.
void FillRecordReport(TReport& report, const RecordOnScreen& record, const QDateTime& now);

// The time in the locale's long time format, without the time zone that Qt's long format
// adds ("14:05:09" in Italian).
QString LongTimeText(const QTime& time, const QLocale& locale = QLocale::system());

} // namespace qv

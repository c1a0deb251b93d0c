#pragma once
// The selection of a period summary: the records whose date lies in the interval and, under
// a filter that holds more than blanks, whose code contains the filter as typed.
#include "archive/scheda.h"

#include <QDate>
#include <QString>

namespace qv {

class SummarySelection {
public:
    SummarySelection(const QString& filterAsTyped, const QDate& start, const QDate& end);

    // Decides one record, in archive order. The code title follows the reading: it names
    // the filter once a record with a code has been read under a filter, "Tutti i codici"
    // once any record has been read without one. A record whose date does not convert is
    // left out and the reading goes on.
    bool Admits(const TScheda& record);
    // Empty until the first record that sets it.
    const QString& Title() const { return m_title; }

private:
    QString m_key; // the filter as typed, A-Z lower-cased
    QString m_trimmed;
    bool m_blank;
    QDate m_start, m_end;
    QString m_title;
    QString m_field; // scratch for the field under test, reused from record to record
};

// "Dal   <start>   al   <end>".
QString IntervalText(const QString& startText, const QString& endText);

} // namespace qv

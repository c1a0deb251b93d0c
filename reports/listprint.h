#pragma once
// Printing a list from the search, flagged-list and summary windows: the list report filled
// and sent to the print back end.
#include <QString>
#include <QStringList>

class QWidget;

// Prints a list: the print dialog first, nothing printed when it is cancelled. Shows
// nothing of its own.
void PrintList(QWidget* owner, const QString& title, const QStringList& lines);

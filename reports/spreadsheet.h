#pragma once
// Database.xls: the export grid as one line of HTML that spreadsheet programs open as a
// worksheet, declared and encoded as Windows-1252.
#include <QByteArray>
#include <QString>
#include <functional>

namespace qv {

// The export file beside the executable.
QString SpreadsheetPath();

// The exported columns, Campo 1 … Campo 20, Codice, Data, Note, Segnalato.
constexpr int kSpreadsheetColumns = 24;

// A cell's text as it goes into the file: trimmed, with "&", "<" and ">" as character
// references and every character the code page lacks as a numeric reference, so the
// spreadsheet shows exactly the text of the cell. Line breaks become references too,
// which keeps the file on one line.
QByteArray SpreadsheetCell(const QString& text);

// Writes the whole file at path: the workbook preamble, the header row and one row per
// grid row, cell(row, column) giving the text of column 0 … 23. The file is replaced only
// once it is complete, so a failed export leaves the previous one as it was.
// Raises InOutError when the file cannot be created or written.
void WriteSpreadsheet(const QString& path, int rows,
                      const std::function<QString(int row, int column)>& cell);

} // namespace qv

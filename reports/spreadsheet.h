#pragma once
// Database.xls: the export grid as one line of HTML that spreadsheet programs open as a
// worksheet, declared and encoded as Windows-1252.
#include "reports/exportcolumns.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstring>
#include <functional>
#include <memory>
#include <span>

namespace qv {

// The export file beside the executable.
QString SpreadsheetPath();

// A cell's text as it goes into the file: trimmed, with "&", "<" and ">" as character
// references and every character the code page lacks as a numeric reference, so the
// spreadsheet shows exactly the text of the cell. Line breaks become references too,
// which keeps the file on one line.
QByteArray SpreadsheetCell(const QString& text);

// The bytes of the file being written, handed to the file in large chunks. Appending is
// inline: a large grid is written a few bytes at a time, millions of times.
class SpreadsheetOut {
public:
    explicit SpreadsheetOut(std::function<void(QByteArrayView chunk)> write);
    ~SpreadsheetOut();
    SpreadsheetOut(const SpreadsheetOut&) = delete;
    SpreadsheetOut& operator=(const SpreadsheetOut&) = delete;

    void Add(QByteArrayView bytes) {
        if (bytes.isEmpty())
            return; // an empty view may have no bytes at all to copy from
        if (m_end - m_at < bytes.size())
            MakeRoom(bytes.size());
        std::memcpy(m_at, bytes.data(), static_cast<size_t>(bytes.size()));
        m_at += bytes.size();
    }
    // What stands before and after the text of each cell of a row.
    void BeginCell() { Add("<td style=\"text-align: left;\">"); }
    void EndCell() { Add("</td>"); }
    // Writes what is collected.
    void Flush();

private:
    void MakeRoom(qsizetype bytes);

    std::function<void(QByteArrayView)> m_write;
    std::unique_ptr<char[]> m_chunk;
    qsizetype m_size = 0;
    char* m_at = nullptr;
    char* m_end = nullptr;
};

// A cell's text as SpreadsheetCell gives it, for a text still in the code page as the
// archive keeps it: every byte is a character the code page has, so only the marks and
// the line breaks need a reference.
void AppendSpreadsheetCell(SpreadsheetOut& out, QByteArrayView codePageText);
// The cells of a whole row the same way, each between the tags of a cell, for texts kept
// back to back in rowText: cell c ends at ends[c]. Rows rarely hold anything that needs a
// reference, so a row is looked at once, instead of cell by cell.
void AppendSpreadsheetRow(SpreadsheetOut& out, QByteArrayView rowText,
                          std::span<const quint16> ends);

// Writes the whole file at path: the workbook preamble, the header row and one row per
// grid row, cell(row, column) giving the text of column 0 … 23. The file is replaced only
// once it is complete, so a failed export leaves the previous one as it was.
// Raises InOutError when the file cannot be created or written.
void WriteSpreadsheet(const QString& path, int rows,
                      const std::function<QString(int row, int column)>& cell);
// The same, with the caller adding each row's cells as the file holds them (each cell's
// text as SpreadsheetCell gives it, between BeginCell and EndCell), so a large grid is
// written without a string per cell.
void WriteSpreadsheet(const QString& path, int rows,
                      const std::function<void(int row, SpreadsheetOut& out)>& addRow);

} // namespace qv

#include "reports/spreadsheet.h"

#include "platform/appfolder.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/text.h"

#include <QSaveFile>

namespace qv {

namespace {

// Everything before the first row: the workbook's name and options for Excel, then the table.
constexpr const char* kPreamble[] = {
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
    " xmlns=\"http://www.w3.org/TR/REC-html40\">",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
    "<x:Name>Riepilogo Schede Database</x:Name>",
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    "</head>",
    "<body>",
    "<table x:str>",
};

constexpr const char* kEnd = "</table></body></html>";

struct HeaderCell {
    const char* text;
    int width;
};

// Segnalato is wider here than in the grid, where it only ever shows "Sì" or "No".
constexpr HeaderCell kHeader[kSpreadsheetColumns] = {
    {"Campo 1", 250},  {"Campo 2", 250},  {"Campo 3", 250},  {"Campo 4", 250},
    {"Campo 5", 250},  {"Campo 6", 250},  {"Campo 7", 250},  {"Campo 8", 250},
    {"Campo 9", 250},  {"Campo 10", 250}, {"Campo 11", 250}, {"Campo 12", 250},
    {"Campo 13", 300}, {"Campo 14", 300}, {"Campo 15", 300}, {"Campo 16", 300},
    {"Campo 17", 300}, {"Campo 18", 300}, {"Campo 19", 300}, {"Campo 20", 300},
    {"Codice", 250},   {"Data", 180},     {"Note", 300},     {"Segnalato", 150},
};

void AppendReference(QByteArray& out, char32_t code)
{
    out += "&#";
    out += QByteArray::number(static_cast<uint>(code));
    out += ';';
}

// Collects the file in chunks, so a large archive is written in few system calls.
class Output {
public:
    explicit Output(QSaveFile& file) : m_file(file) { m_buffer.reserve(kChunk + 4096); }
    void Add(const char* text)
    {
        m_buffer += text;
        Spill();
    }
    void Add(const QByteArray& bytes)
    {
        m_buffer += bytes;
        Spill();
    }
    void Flush()
    {
        if (!m_buffer.isEmpty() && m_file.write(m_buffer) != m_buffer.size())
            throw InOutError(m_file.errorString());
        m_buffer.clear();
    }

private:
    static constexpr qsizetype kChunk = 1 << 16;
    void Spill()
    {
        if (m_buffer.size() >= kChunk)
            Flush();
    }
    QSaveFile& m_file;
    QByteArray m_buffer;
};

} // namespace

QString SpreadsheetPath() { return AppFile(QStringLiteral("Database.xls")); }

QByteArray SpreadsheetCell(const QString& text)
{
    const QString trimmed = Trim(text);
    // The code page gives one byte per character (a surrogate pair included), so the two
    // texts are walked side by side.
    const QByteArray encoded = ToCodePage(trimmed);
    QByteArray out;
    out.reserve(encoded.size());
    qsizetype j = 0;
    for (qsizetype i = 0; i < trimmed.size(); ++i, ++j) {
        const QChar c = trimmed.at(i);
        switch (c.unicode()) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '\n':
        case '\r': AppendReference(out, c.unicode()); continue;
        default: break;
        }
        if (c.isHighSurrogate() && i + 1 < trimmed.size() && trimmed.at(i + 1).isLowSurrogate()) {
            AppendReference(out, QChar::surrogateToUcs4(c, trimmed.at(i + 1)));
            ++i;
        } else if (c.isSurrogate()) {
            out += '?'; // half a pair names no character at all
        } else if (encoded.at(j) == '?' && c != QLatin1Char('?')) {
            AppendReference(out, c.unicode());
        } else {
            out += encoded.at(j);
        }
    }
    return out;
}

void WriteSpreadsheet(const QString& path, int rows,
                      const std::function<QString(int row, int column)>& cell)
{
    QSaveFile file(path);
    // In a folder that takes no new file, an existing export can still be rewritten in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw InOutError(file.errorString());
    Output out(file);
    for (const char* piece : kPreamble)
        out.Add(piece);
    out.Add("<tr>");
    for (const HeaderCell& h : kHeader) {
        out.Add("<td style=\"text-align: left; font-weight: bold;\" width=");
        out.Add(QByteArray::number(h.width));
        out.Add(">");
        out.Add(h.text);
        out.Add("</td>");
    }
    out.Add("</tr>");
    for (int r = 0; r < rows; ++r) {
        out.Add("<tr>");
        for (int c = 0; c < kSpreadsheetColumns; ++c) {
            out.Add("<td style=\"text-align: left;\">");
            out.Add(SpreadsheetCell(cell(r, c)));
            out.Add("</td>");
        }
        out.Add("</tr>");
    }
    out.Add(kEnd);
    out.Flush();
    if (!file.commit())
        throw InOutError(file.errorString());
}

} // namespace qv

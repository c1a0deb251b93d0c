#include "reports/spreadsheet.h"

#include "platform/appfolder.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/savefile.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// The export's columns without the record's number.
constexpr auto kHeader = [] {
    std::array<HeaderCell, kSpreadsheetColumns> header{};
    for (int c = 0; c < kSpreadsheetColumns; ++c)
        header[static_cast<size_t>(c)] = {kExportColumns[static_cast<size_t>(c + 1)].header,
                                          kExportColumns[static_cast<size_t>(c + 1)].fileWidth};
    return header;
}();

void AppendReference(QByteArray& out, char32_t code) {
    out += "&#";
    out += QByteArray::number(static_cast<uint>(code));
    out += ';';
}

} // namespace

QString SpreadsheetPath() {
    return AppFile(QStringLiteral("Database.xls"));
}

QByteArray SpreadsheetCell(const QString& text) {
    // Composed first, as the code page will have it, then walked once: most cells need no
    // composing, and every character goes in as its byte or as a reference.
    const QString composed = Composed(text);
    const QStringView trimmed = TrimmedView(QStringView(composed));
    QByteArray out;
    out.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        switch (c) {
        case '&':
            out += "&amp;";
            continue;
        case '<':
            out += "&lt;";
            continue;
        case '>':
            out += "&gt;";
            continue;
        case '\n':
        case '\r':
            AppendReference(out, c);
            continue;
        default:
            break;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < trimmed.size() &&
            trimmed[i + 1].isLowSurrogate()) {
            AppendReference(out, QChar::surrogateToUcs4(c, trimmed[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            out += '?'; // half a pair names no character at all
        } else if (const int byte = CodePageByte(c); byte >= 0) {
            out += static_cast<char>(byte);
        } else {
            AppendReference(out, c);
        }
    }
    return out;
}

SpreadsheetOut::SpreadsheetOut(std::function<void(QByteArrayView chunk)> write)
    : m_write(std::move(write)) {}

SpreadsheetOut::~SpreadsheetOut() = default;

void SpreadsheetOut::Flush() {
    if (m_chunk && m_at > m_chunk.get())
        m_write(QByteArrayView(m_chunk.get(), m_at - m_chunk.get()));
    m_at = m_chunk.get();
}

void SpreadsheetOut::MakeRoom(qsizetype bytes) {
    Flush();
    // Chunks grow with the file up to a megabyte: a small file keeps a small buffer, and a
    // large one costs the system markedly less, written and then synced, in large pieces.
    constexpr qsizetype kFirst = qsizetype(1) << 16;
    constexpr qsizetype kLargest = qsizetype(1) << 20;
    const qsizetype size = std::max(bytes, m_chunk ? std::min(m_size * 2, kLargest) : kFirst);
    if (size != m_size) {
        m_size = size;
        m_chunk = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(m_size));
        m_at = m_chunk.get();
    }
    m_end = m_chunk.get() + m_size;
}

namespace {

// Whether the text holds any byte that needs a reference: almost no stored text does, and
// it then goes into the file in one piece. One search per byte, each over many bytes at a
// time.
bool HasMark(QByteArrayView text) {
    if (text.isEmpty())
        return false; // an empty view may have no bytes at all to look at
    for (const char mark : {'&', '<', '>', '\n', '\r'})
        if (std::memchr(text.data(), mark, static_cast<size_t>(text.size())))
            return true;
    return false;
}

} // namespace

void AppendSpreadsheetCell(SpreadsheetOut& out, QByteArrayView text) {
    text = TrimmedView(text); // as a text would be trimmed
    if (!HasMark(text)) {
        out.Add(text);
        return;
    }
    qsizetype run = 0; // the start of the bytes that go in unchanged
    for (qsizetype i = 0; i < text.size(); ++i) {
        QByteArrayView reference;
        switch (text[i]) {
        case '&':
            reference = "&amp;";
            break;
        case '<':
            reference = "&lt;";
            break;
        case '>':
            reference = "&gt;";
            break;
        case '\n':
            reference = "&#10;";
            break;
        case '\r':
            reference = "&#13;";
            break;
        default:
            continue;
        }
        out.Add(text.sliced(run, i - run));
        out.Add(reference);
        run = i + 1;
    }
    out.Add(text.sliced(run));
}

void AppendSpreadsheetRow(SpreadsheetOut& out, QByteArrayView rowText,
                          std::span<const quint16> ends) {
    const bool marks = HasMark(rowText);
    qsizetype begin = 0;
    for (const quint16 end : ends) {
        const QByteArrayView text = rowText.sliced(begin, end - begin);
        begin = end;
        out.BeginCell();
        if (marks) {
            AppendSpreadsheetCell(out, text);
        } else {
            out.Add(TrimmedView(text)); // as AppendSpreadsheetCell, without looking for marks again
        }
        out.EndCell();
    }
}

void WriteSpreadsheet(const QString& path, int rows,
                      const std::function<QString(int row, int column)>& cell) {
    WriteSpreadsheet(path, rows, [&cell](int row, SpreadsheetOut& out) {
        for (int c = 0; c < kSpreadsheetColumns; ++c) {
            out.BeginCell();
            out.Add(SpreadsheetCell(cell(row, c)));
            out.EndCell();
        }
    });
}

void WriteSpreadsheet(const QString& path, int rows,
                      const std::function<void(int row, SpreadsheetOut& out)>& addRow) {
    SaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw InOutError(file.Reason());
    SpreadsheetOut out([&file](QByteArrayView chunk) {
        if (file.write(chunk.data(), chunk.size()) != chunk.size())
            throw InOutError(file.Reason());
    });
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
        addRow(r, out);
        out.Add("</tr>");
    }
    out.Add(kEnd);
    out.Flush();
    if (!file.commit())
        throw InOutError(file.Reason());
}

} // namespace qv

#include "reports/spreadsheet.h"

#include "platform/appfolder.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/savefile.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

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
    // Composed first, as the code page will have it: it then gives one byte per character (a
    // surrogate pair included), so the two texts are walked side by side.
    const QString trimmed = Trim(Composed(text));
    const QByteArray encoded = ToCodePage(trimmed);
    QByteArray out;
    out.reserve(encoded.size());
    qsizetype j = 0;
    for (qsizetype i = 0; i < trimmed.size(); ++i, ++j) {
        const QChar c = trimmed.at(i);
        switch (c.unicode()) {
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
            AppendReference(out, c.unicode());
            continue;
        default:
            break;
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
    if (m_size < bytes) {
        m_size = std::max<qsizetype>(bytes, qsizetype(1) << 16);
        m_chunk = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(m_size));
        m_at = m_chunk.get();
    }
    m_end = m_chunk.get() + m_size;
}

namespace {

// Whether any of the eight bytes in w is one that needs a reference.
bool HasMark(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const auto zeroIn = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
    return (zeroIn(w ^ (kOnes * '&')) | zeroIn(w ^ (kOnes * '<')) | zeroIn(w ^ (kOnes * '>')) |
            zeroIn(w ^ (kOnes * '\n')) | zeroIn(w ^ (kOnes * '\r'))) != 0;
}

// Whether the text holds any byte that needs a reference, eight bytes at a time: almost no
// stored text does, and it then goes into the file in one piece.
bool HasMark(const char* p, qsizetype n) {
    std::uint64_t w = 0;
    if (n <= 0)
        return false;
    if (n < 8) {
        std::memcpy(&w, p, static_cast<size_t>(n)); // the zero bytes added are no mark
        return HasMark(w);
    }
    for (qsizetype i = 0; i + 8 <= n; i += 8) {
        std::memcpy(&w, p + i, sizeof w);
        if (HasMark(w))
            return true;
    }
    std::memcpy(&w, p + n - 8, sizeof w); // the last bytes, overlapping the last word read
    return HasMark(w);
}

} // namespace

void AppendSpreadsheetCell(SpreadsheetOut& out, QByteArrayView text) {
    text = TrimmedView(text); // as a text would be trimmed
    if (!HasMark(text.data(), text.size())) {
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

void WriteSpreadsheet(const QString& path, int rows,
                      const std::function<QString(int row, int column)>& cell) {
    WriteSpreadsheet(path, rows, [&cell](int row, int column, SpreadsheetOut& out) {
        out.Add(SpreadsheetCell(cell(row, column)));
    });
}

void WriteSpreadsheet(
    const QString& path, int rows,
    const std::function<void(int row, int column, SpreadsheetOut& out)>& addCell) {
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
        for (int c = 0; c < kSpreadsheetColumns; ++c) {
            out.Add("<td style=\"text-align: left;\">");
            addCell(r, c, out);
            out.Add("</td>");
        }
        out.Add("</tr>");
    }
    out.Add(kEnd);
    out.Flush();
    if (!file.commit())
        throw InOutError(file.Reason());
}

} // namespace qv

// Any cell texts through the spreadsheet writer: the file stays one line, no "<" or "&" of
// a cell reaches it raw, and decoding each cell back from Windows-1252 and its character
// references gives exactly the cell's trimmed text, its accents composed.
//
// Input: the first byte picks the number of rows (0 to 3); then, cell after cell, 0xFE ends
// the current cell, 0xFF followed by two bytes gives one UTF-16 unit (surrogates included),
// and any other byte is the character of that code.
#include "platform/codepage.h"
#include "platform/text.h"
#include "reports/spreadsheet.h"
#include "tests/fuzz/fuzz_support.h"

#include <QStringList>

namespace {

// What a spreadsheet program shows for the bytes of one cell.
QString Unescape(const QByteArray& bytes, bool* ok) {
    const QString text = qv::FromCodePage(bytes);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            out += text.at(i);
            continue;
        }
        const qsizetype end = text.indexOf(QLatin1Char(';'), i);
        if (end < 0) {
            *ok = false;
            return out;
        }
        const QString name = text.mid(i + 1, end - i - 1);
        if (name == QLatin1String("amp"))
            out += QLatin1Char('&');
        else if (name == QLatin1String("lt"))
            out += QLatin1Char('<');
        else if (name == QLatin1String("gt"))
            out += QLatin1Char('>');
        else if (name.startsWith(QLatin1Char('#'))) {
            bool number = false;
            const uint code = name.mid(1).toUInt(&number);
            if (!number || code > 0x10FFFF) {
                *ok = false;
                return out;
            }
            if (QChar::requiresSurrogates(code)) {
                out += QChar(QChar::highSurrogate(code));
                out += QChar(QChar::lowSurrogate(code));
            } else {
                out += QChar(char16_t(code));
            }
        } else {
            *ok = false;
            return out;
        }
        i = end;
    }
    return out;
}

// The text a cell stands for: composed, as accents typed as separate marks are stored,
// trimmed, and half a surrogate pair, which names no character, as "?".
QString Expected(const QString& cell) {
    QString t = qv::Trim(qv::Composed(cell));
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
            ++i;
        else if (t.at(i).isSurrogate())
            t[i] = QLatin1Char('?');
    }
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int rows = data[0] % 4;
    QStringList cells(rows * qv::kSpreadsheetColumns);
    qsizetype n = 0;
    for (size_t i = 1; i < size && n < cells.size(); ++i) {
        if (data[i] == 0xFE) {
            ++n;
        } else if (data[i] == 0xFF) {
            if (i + 2 >= size)
                break;
            cells[n] += QChar(char16_t(data[i + 1] << 8 | data[i + 2]));
            i += 2;
        } else {
            cells[n] += QChar(char16_t(data[i]));
        }
    }

    const QString path = qvfuzz::ScratchPath("Database.xls");
    qv::WriteSpreadsheet(path, rows, [&cells](int row, int column) {
        return cells.at(row * qv::kSpreadsheetColumns + column);
    });
    const QByteArray file = qvfuzz::ReadFile(path);

    if (file.contains('\n') || file.contains('\r'))
        qvfuzz::Fail("a line break in the file");
    if (!file.endsWith("</tr></table></body></html>"))
        qvfuzz::Fail("the file does not end with the table");

    const QByteArray open = "<td style=\"text-align: left;\">";
    const QByteArray close = "</td>";
    qsizetype at = file.indexOf("</tr>"); // the end of the header row
    for (qsizetype c = 0; c < cells.size(); ++c) {
        at = file.indexOf(open, at);
        if (at < 0)
            qvfuzz::Fail("a data cell is missing");
        at += open.size();
        // Nothing of a cell's text may open a tag: its content ends at the first "<".
        const qsizetype end = file.indexOf('<', at);
        if (end < 0 || file.mid(end, close.size()) != close)
            qvfuzz::Fail("a raw \"<\" from a cell");
        bool ok = true;
        const QString shown = Unescape(file.mid(at, end - at), &ok);
        if (!ok)
            qvfuzz::Fail("a raw \"&\" from a cell");
        if (shown != Expected(cells.at(c)))
            qvfuzz::Fail("a cell does not read back as its trimmed text");
        at = end + close.size();
    }
    if (file.indexOf(open, at) >= 0)
        qvfuzz::Fail("more data cells than the grid has");
    return 0;
}

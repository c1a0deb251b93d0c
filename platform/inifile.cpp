#include "platform/inifile.h"

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/regularfile.h"
#include "platform/savefile.h"
#include "platform/text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qv {

namespace {

const char kBomUtf8[] = "\xEF\xBB\xBF";
const char kBomUtf16LE[] = "\xFF\xFE";
const char kBomUtf16BE[] = "\xFE\xFF";

// Qt's reasons do not all start with a capital; they follow a full stop here.
QString Reason(QString text) {
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

TIniFile::TIniFile(const QString& path) : m_path(path) {
    // A pipe or a device in the file's place is refused at once, never waited on.
    QByteArray bytes;
    QString reason;
    switch (ReadRegularFile(path, bytes, reason)) {
    case ReadOutcome::Missing:
        return;
    case ReadOutcome::OpenFailed:
        throw SettingsError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, Reason(reason)));
    case ReadOutcome::ReadFailed:
        throw SettingsError(
            QStringLiteral("Cannot read file \"%1\". %2").arg(path, Reason(reason)));
    case ReadOutcome::Read:
        break;
    }

    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    bool marked = true;
    if (bytes.startsWith(kBomUtf8)) {
        bytes.remove(0, 3);
    } else if (bytes.startsWith(kBomUtf16LE)) {
        bytes.remove(0, 2);
        m_encoding = Encoding::Utf16LE;
        encoding = QStringConverter::Utf16LE;
    } else if (bytes.startsWith(kBomUtf16BE)) {
        bytes.remove(0, 2);
        m_encoding = Encoding::Utf16BE;
        encoding = QStringConverter::Utf16BE;
    } else {
        marked = false;
    }
    // The mark has been taken off above; a second one is text. In a marked file, bytes that
    // do not decode become U+FFFD, so a damaged file still reads and everything valid in it
    // survives.
    QStringDecoder decode(encoding, QStringConverter::Flag::ConvertInitialBom);
    QString text = decode(bytes);
    if (!marked && decode.hasError()) {
        // No mark and no UTF-8: written by an older editor in the 8-bit code page, which reads
        // every byte as the character it was meant to be. Like every file without a mark, it
        // is written back as UTF-8 with its mark: the characters stay, the bytes need not.
        text = FromCodePage(bytes);
    }

    for (const QString& raw : SplitLines(text)) {
        const QString line = Trim(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.size() >= 2 && line.startsWith(QLatin1Char('[')) &&
            line.endsWith(QLatin1Char(']'))) {
            m_sections.push_back(Section{Trim(line.mid(1, line.size() - 2)), {}});
            continue;
        }
        if (m_sections.empty())
            continue;
        Line entry;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            entry.value = line;
        } else {
            entry.isEntry = true;
            entry.key = Trim(line.left(eq));
            entry.value = Trim(line.mid(eq + 1));
        }
        m_sections.back().lines.push_back(std::move(entry));
    }
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    for (const Section& s : m_sections) {
        if (!SameName(s.name, section))
            continue;
        for (const Line& l : s.lines)
            if (l.isEntry && SameName(l.key, key))
                return l.value;
        return def; // only the first section of a name counts
    }
    return def;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // An entry is one line: a line break in a value would start a line of its own in the file
    // and come back as an entry nobody wrote.
    const Line written{OneLine(key), OneLine(value), true};
    for (Section& s : m_sections) {
        if (!SameName(s.name, section))
            continue;
        for (Line& l : s.lines) {
            if (l.isEntry && SameName(l.key, key)) {
                l = written;
                return;
            }
        }
        s.lines.push_back(written);
        return;
    }
    m_sections.push_back(Section{OneLine(section), {written}});
}

void TIniFile::UpdateFile() {
    QString text;
    for (const Section& s : m_sections) {
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Line& l : s.lines) {
            if (l.isEntry)
                text += l.key + QLatin1Char('=') + l.value + QLatin1Char('\n');
            else
                text += l.value + QLatin1Char('\n');
        }
        text += QLatin1Char('\n');
    }

    QByteArray bytes;
    switch (m_encoding) {
    case Encoding::Utf8:
        bytes = QByteArray(kBomUtf8) + text.toUtf8();
        break;
    case Encoding::Utf16LE:
        bytes = QByteArray(kBomUtf16LE) +
                QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
        break;
    case Encoding::Utf16BE:
        bytes = QByteArray(kBomUtf16BE) +
                QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text));
        break;
    }

    // A crash or a full disk leaves either the old file or the new one, never a cut store or
    // settings file.
    SaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw SettingsError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(m_path, file.Reason()));
    file.write(bytes);
    if (!file.commit())
        throw SettingsError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(m_path, file.Reason()));
}

} // namespace qv

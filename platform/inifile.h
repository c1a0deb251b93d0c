#pragma once
// The settings object: INI text read whole when created, changed in memory, written back
// whole by UpdateFile. Both Archivio.ini and the password store use it.
#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

class TIniFile {
public:
    // Reads the whole file; a missing file reads as a file without sections, and one without a
    // byte-order mark that is not UTF-8 is read in the 8-bit code page. Raises SettingsError
    // when the file exists but cannot be read, or is not a regular file.
    explicit TIniFile(const QString& path);

    // Section and key names are matched without regard to case; the first section
    // and the first entry of a name win.
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // A line break in what is written becomes a blank: every entry stays one line.
    void WriteString(const QString& section, const QString& key, const QString& value);

    // Writes the whole file back (what releasing the object does): UTF-16 as it was read, any
    // other file as UTF-8, each behind its byte-order mark. The file is replaced whole; on failure
    // the old file stays and SettingsError is raised.
    void UpdateFile();

private:
    // Utf8 also stands for a file without a byte-order mark, whatever it was read as.
    enum class Encoding { Utf8, Utf16LE, Utf16BE };
    struct Line {
        QString key;   // empty for a kept line without "="
        QString value; // the whole line for a kept line
        bool isEntry = false;
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
    };

    QString m_path;
    Encoding m_encoding = Encoding::Utf8;
    std::vector<Section> m_sections;
};

} // namespace qv

#pragma once
// The archive's settings in Archivio.ini beside the executable: the archive name and the
// subtitle of the start window, and the titles of the twenty text fields of a record.
//
// One object is one handler's settings object: made at the start of the handler, which reads
// the whole file, and written back whole by UpdateFile at its end, also when the handler only
// read. Failures raise SettingsError and are left to the caller's default error report.
#include "archive/scheda.h"
#include "platform/inifile.h"

#include <QString>

namespace qv {

// Archivio.ini in the program folder.
QString SettingsPath();

class ArchiveSettings {
public:
    static constexpr int kTitles = TScheda::kTextFields;
    // No box that feeds the file holds more characters than this.
    static constexpr int kValueLength = 250;

    // Reads the file; a missing file, section or key reads as the empty text.
    ArchiveSettings();

    QString Name() const;
    QString Subtitle() const;
    // Title of text field n, 1 to 20.
    QString Title(int n) const;

    // Each stores the text of a box as Value gives it.
    void SetName(const QString& typed);
    void SetSubtitle(const QString& typed);
    void SetTitle(int n, const QString& typed);

    // Writes the whole file back.
    void UpdateFile();

    // What a box's text becomes in the file: one line (a pasted line break is a blank),
    // trimmed, at most kValueLength characters.
    static QString Value(const QString& typed);

private:
    TIniFile m_ini;
};

} // namespace qv

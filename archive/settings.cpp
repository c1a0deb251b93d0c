#include "archive/settings.h"

#include "platform/appfolder.h"
#include "platform/text.h"

namespace qv {

namespace {

const QString kFileName = QStringLiteral("Archivio.ini");
const QString kDatabase = QStringLiteral("Database");
const QString kNameKey = QStringLiteral("Nome Archivio");
const QString kSubtitleKey = QStringLiteral("Sottotitolo Archivio");
// Every reader asks for "Nome Campi"; the titles are written as "Nome campi". Section names
// match without regard to case, so a section already in the file keeps the name it has, and
// only a file without one gets "Nome campi".
const QString kTitlesRead = QStringLiteral("Nome Campi");
const QString kTitlesWritten = QStringLiteral("Nome campi");

// "Campo 01" to "Campo 20".
QString TitleKey(int n) {
    return QStringLiteral("Campo %1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString SettingsPath() {
    return AppFile(kFileName);
}

ArchiveSettings::ArchiveSettings() : m_ini(SettingsPath()) {}

QString ArchiveSettings::Name() const {
    return m_ini.ReadString(kDatabase, kNameKey, QString());
}

QString ArchiveSettings::Subtitle() const {
    return m_ini.ReadString(kDatabase, kSubtitleKey, QString());
}

QString ArchiveSettings::Title(int n) const {
    return m_ini.ReadString(kTitlesRead, TitleKey(n), QString());
}

void ArchiveSettings::SetName(const QString& typed) {
    m_ini.WriteString(kDatabase, kNameKey, Value(typed));
}

void ArchiveSettings::SetSubtitle(const QString& typed) {
    m_ini.WriteString(kDatabase, kSubtitleKey, Value(typed));
}

void ArchiveSettings::SetTitle(int n, const QString& typed) {
    m_ini.WriteString(kTitlesWritten, TitleKey(n), Value(typed));
}

void ArchiveSettings::UpdateFile() {
    m_ini.UpdateFile();
}

QString ArchiveSettings::Value(const QString& typed) {
    return LeftChars(Trim(OneLine(typed)), kValueLength);
}

} // namespace qv

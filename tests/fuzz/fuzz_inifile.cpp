// Any bytes as a settings file: reading never fails, every write-back begins with a
// byte-order mark (a file read without one, UTF-8 or 8-bit, is written as UTF-8 behind its
// mark), and writing back is stable: what one write-back produced reads and writes back to the
// very same bytes, so no section, key or value is lost or changed by a rewrite.
#include "platform/inifile.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = qvfuzz::ScratchPath("settings.ini");
    qvfuzz::WriteFile(path, QByteArray(reinterpret_cast<const char*>(data), int(size)));
    {
        qv::TIniFile ini(path);
        ini.ReadString(QStringLiteral("Database"), QStringLiteral("Nome Archivio"), QString());
        ini.WriteString(QStringLiteral("Nome campi"), QStringLiteral("Campo 01"),
                        QStringLiteral("a=b"));
        ini.UpdateFile();
    }
    const QByteArray first = qvfuzz::ReadFile(path);
    if (!first.startsWith("\xEF\xBB\xBF") && !first.startsWith("\xFF\xFE") &&
        !first.startsWith("\xFE\xFF"))
        qvfuzz::Fail("a write-back without a byte-order mark");
    QString value;
    {
        qv::TIniFile ini(path);
        value = ini.ReadString(QStringLiteral("NOME CAMPI"), QStringLiteral("campo 01"), QString());
        ini.UpdateFile();
    }
    if (qvfuzz::ReadFile(path) != first)
        qvfuzz::Fail("a second write-back changed the file");
    if (value != QStringLiteral("a=b"))
        qvfuzz::Fail("a written value did not read back");
    return 0;
}

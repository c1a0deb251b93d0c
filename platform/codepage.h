#pragma once
// The 8-bit code page of stored text: Windows-1252, both ways.
#include <QByteArray>
#include <QString>

namespace qv {

// Every character Windows-1252 lacks becomes "?".
QByteArray ToCodePage(const QString& s);
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, undefined in Windows-1252, map to the
// control characters of the same code.
QString FromCodePage(const QByteArray& bytes);
QString FromCodePage(const char* data, int length);

} // namespace qv

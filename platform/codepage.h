#pragma once
// The 8-bit code page of stored text: Windows-1252, both ways.
#include <QByteArray>
#include <QString>

namespace qv {

// The text is composed first (NFC), so an accent typed as a separate mark lands on its letter;
// every character Windows-1252 lacks then becomes "?".
QByteArray ToCodePage(const QString& text);
// One character's byte, or -1 when the code page lacks it: for writers that say otherwise
// what a "?" would stand for.
int CodePageByte(char16_t c);
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, undefined in Windows-1252, map to the
// control characters of the same code.
QString FromCodePage(const QByteArray& bytes);
QString FromCodePage(const char* data, int length);
// Decodes bytes onto the end of out: for readers that build one text from many fields
// without a string per field.
void AppendFromCodePage(QString& out, const char* data, qsizetype length);
// Decodes length bytes into the length characters at to; returns where they end.
char16_t* DecodeCodePage(const char* data, qsizetype length, char16_t* to);

} // namespace qv

#pragma once
// The password scrambler: a text and its stored form of two hexadecimal digits per character.
#include <QString>

namespace TCrypt {

// Each character is taken as one byte (its code modulo 256). Never fails.
QString Encripta(const QString& plain);
// Raises qv::ConvertError when a pair is not two hexadecimal digits; an odd last
// character is ignored.
QString Desencripta(const QString& stored);

} // namespace TCrypt

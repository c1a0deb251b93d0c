#pragma once
// The access password store: an INI file beside the executable holding the scrambled
// password under Accesso / Valore.
#include <QString>

namespace qv {

inline constexpr char kStoreSection[] = "Accesso";
inline constexpr char kStoreKey[] = "Valore";

// unins000.dll in the program folder.
QString StorePath();

// What the store keeps for a password: trimmed, a-z upper-cased, scrambled.
QString StoredFormOf(const QString& password);

// The scrambler keeps one byte per character and counts in one byte, so a password is
// storable only with codes up to U+00FF and at most 255 characters once trimmed.
bool IsStorablePassword(const QString& password);

} // namespace qv

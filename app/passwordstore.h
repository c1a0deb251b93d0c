#pragma once
// The access password store: an INI file beside the executable holding the scrambled
// password under Accesso / Valore.
#include <QString>

namespace qv {

class TIniFile;

inline constexpr char kStoreSection[] = "Accesso";
inline constexpr char kStoreKey[] = "Valore";

// unins000.dll in the program folder.
QString StorePath();

// What the store keeps for a password: trimmed, a-z upper-cased, scrambled.
QString StoredFormOf(const QString& password);

// The password the store keeps, unscrambled: the empty text when the section or the key is
// missing. Raises ConvertError when the stored value is not pairs of hexadecimal digits.
QString StoredPassword(const TIniFile& store);
// Whether a typed password opens the program: the stored password trimmed against the typed
// one a-z upper-cased and trimmed, code by code.
bool IsStoredPassword(const QString& stored, const QString& typed);
// Puts the stored form of a new password in the store (in memory; UpdateFile writes it).
void SetStoredPassword(TIniFile& store, const QString& password);

// The scrambler keeps one byte per character and counts in one byte, so a password is
// storable only with codes up to U+00FF and at most 255 characters once trimmed.
bool IsStorablePassword(const QString& password);

} // namespace qv

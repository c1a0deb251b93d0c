/*
 * Holds the exact messages the program shows for access, export and password outcomes, so tests in
 * different folders compare against one copy; the line breaks inside kAccessFailure and
 * kExportFailed are part of the expected text and must stay in the order shown.
 */
#pragma once
// The program's own texts that tests in more than one folder expect, byte for byte.
#include <QString>

namespace qvtest {

inline const QString kAccessFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");
inline const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Shown when a search is asked of an empty list.
inline const QString kEmptyList =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
inline const QString kExportFailed =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il file di Excel non sia già aperto.");
inline const QString kLoginFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
inline const QString kChangeFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
inline const QString kPasswordChanged =
    QStringLiteral("Modifica della password completata con successo.");

} // namespace qvtest

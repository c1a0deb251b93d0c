/*
 * Builds a benchmark archive of n records with made-up Italian names, addresses and texts, and
 * returns the facts a test needs to check results against it. The records come from one fixed-seed
 * generator, so the same n gives the same file. Each record reuses one TScheda and sets all thirty
 * fields before appending it. The counts in ArchiveFacts are taken from the same values that are
 * written, so they match the file without reading it back.
 */
#include "bench/archivegen.h"

#include "archive/archive.h"
#include "platform/text.h"

#include <QDate>
#include <QFile>

#include <cstdint>

namespace qvbench {

namespace {

using qv::TScheda;

// A small fixed generator (splitmix64), so an archive of n records is the same on every
// machine and every run.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next() {
        // These are the three steps of splitmix64: a fixed increment of the state, then two
        // xor-shift-multiply mixes and a final xor-shift.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n-1; n must be positive.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: Between(1, 3) gives 1, 2 or 3.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // True for 0 to percent-1 out of 0 to 99: Chance(25) is true for 25 of the 100 values.
    bool Chance(int percent) { return Below(100) < percent; }
    // The array size is deduced from the reference, so each list is picked from whole.
    template <size_t N> const char* Pick(const char* const (&items)[N]) {
        return items[Below(static_cast<int>(N))];
    }

private:
    std::uint64_t m_state;
};

// Several entries have accented letters or apostrophes, which go through the code-page conversion
// in SetField.
const char* const kSurnames[] = {
    "Rossi",    "Russo",  "Ferrari",    "Esposito", "Bianchi",  "Romano",  "Colombo", "Ricci",
    "Marino",   "Greco",  "Bruno",      "Gallo",    "Conti",    "De Luca", "Mancini", "Costa",
    "Giordano", "Rizzo",  "Lombardi",   "Moretti",  "Barbieri", "Fontana", "Santoro", "Mariani",
    "Rinaldi",  "Caruso", "Ferrara",    "Galli",    "Martini",  "Leone",   "Cantù",   "Mosè",
    "Zanè",     "Solà",   "Pellegrini", "Palumbo",  "Sanna",    "Fabbri",  "Monti",   "D'Angelo",
};
const char* const kNames[] = {
    "Marco",    "Giulia",   "Luca",    "Francesca",  "Andrea",  "Chiara", "Matteo",
    "Sara",     "Nicolò",   "Martina", "Alessandro", "Elena",   "Davide", "Federica",
    "Simone",   "Giorgia",  "Lorenzo", "Valentina",  "Niccolò", "Anna",   "Tommaso",
    "Beatrice", "Gabriele", "Alice",   "Riccardo",   "Ilaria",  "Pietro", "Noemi",
};
const char* const kCities[] = {
    "Milano", "Roma",   "Torino",  "Napoli",   "Bologna", "Firenze", "Forlì", "Cantù",
    "Genova", "Bari",   "Padova",  "Verona",   "Trieste", "Brescia", "Parma", "Modena",
    "Lecce",  "Pesaro", "Sanremo", "Cagliari", "Perugia", "Ancona",  "Udine", "Trento",
};
const char* const kStreets[] = {
    "Via Roma",  "Via Garibaldi",   "Corso Italia", "Via Mazzini",   "Piazza Duomo",
    "Via Verdi", "Viale dei Mille", "Via Cavour",   "Largo Augusto", "Via San Francesco d'Assisi",
};
const char* const kWords[] = {
    "archivio",  "scheda",     "città",     "perché",    "già",       "più",          "però",
    "caffè",     "università", "così",      "lunedì",    "attività",  "qualità",      "ricevuta",
    "pagamento", "contratto",  "fattura",   "rinnovo",   "scadenza",  "appuntamento", "visita",
    "garanzia",  "polizza",    "bolletta",  "acqua",     "luce",      "gas",          "telefono",
    "documento", "copia",      "originale", "consegna",  "ritiro",    "verificare",   "urgente",
    "nota",      "dettagli",   "importo",   "euro",      "saldo",     "acconto",      "ordine",
    "numero",    "protocollo", "ufficio",   "sportello", "richiesta", "risposta",     "pratica",
    "è",         "stato",      "inviato",   "ricevuto",  "entro",     "il",           "la",
    "del",       "della",      "con",       "per",       "una",       "dopo",         "prima",
};
// The codes come from a small set, as a user keeps a few categories.
const char* const kCodes[] = {
    "Casa", "Lavoro", "Salute", "Famiglia", "Viaggi", "Banca", "Auto", "Scuola",
};
const char* const kDescriptions[] = {
    "Ricevuta di pagamento",   "Copia del contratto", "Fattura",     "Foto",
    "Scansione del documento", "Preventivo",          "Certificato", "Referto",
};
const char* const kExtensions[] = {".pdf", ".jpg", ".docx", ".xlsx", ".png"};

QString Str(const char* s) {
    return QString::fromUtf8(s);
}

// Words up to about maxLength characters (a field is cut at its capacity when saved anyway).
QString Words(Rng& rng, int minLength, int maxLength) {
    // Whole words are added until the length reaches target, then the text is cut at maxLength.
    // With target 10, "Archivio" (8) is followed by " scheda", giving 15 characters, which is kept
    // as is because 15 is under the maximum of 45.
    const int target = rng.Between(minLength, maxLength);
    QString text;
    while (text.size() < target) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += Str(rng.Pick(kWords));
    }
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text.left(maxLength);
}

} // namespace

ArchiveFacts GenerateArchive(const QString& path, qint64 n) {
    ArchiveFacts facts;
    facts.records = n;
    facts.year = 2023;
    for (const char* c : kCodes)
        facts.codes << Str(c);
    // Matched against the lower-cased code. Of the eight codes only "Lavoro" contains "lav", so
    // this counts the Lavoro records.
    facts.summaryCode = QStringLiteral("lav");
    facts.searchKey = QStringLiteral("ri");

    // The file is removed first, so WriteAtEnd builds the archive from empty and does not add to
    // an old one.
    QFile::remove(path);
    // Every value below comes from this one generator in a fixed order. Adding, removing or
    // reordering a draw changes every record after it.
    Rng rng(0x5155'4F52'5641'4E45ull);
    const QDate first(facts.year, 1, 1);
    // 2023 has 365 days, so Below(days) gives 0 to 364, a date from 1 January to 31 December.
    const int days = first.daysInYear();

    qv::ArchiveFile archive;
    archive.Session(
        [&](qv::ArchiveFile& a) {
            // One record is reused for all n rows. Every field, including the empty ones, is set
            // each time, so nothing from the previous row survives.
            TScheda& r = a.Record();
            for (qint64 i = 0; i < n; ++i) {
                const QString surname = Str(rng.Pick(kSurnames));
                const QString name = Str(rng.Pick(kNames));
                const QString city = Str(rng.Pick(kCities));
                r.SetField(TScheda::Campo01, surname);
                r.SetField(TScheda::Campo02, name);
                r.SetField(TScheda::Campo03, city);
                r.SetField(TScheda::Campo04, Str(rng.Pick(kStreets)) +
                                                 QStringLiteral(" %1").arg(rng.Between(1, 180)));
                r.SetField(TScheda::Campo05, QStringLiteral("+39 0%1 %2")
                                                 .arg(rng.Between(10, 99))
                                                 .arg(rng.Between(100000, 9999999)));
                r.SetField(TScheda::Campo06,
                           rng.Chance(70) ? qv::LowerCaseAZ(name + QLatin1Char('.') + surname)
                                                    .remove(QLatin1Char(' ')) +
                                                QStringLiteral("@esempio.it")
                                          : QString());
                for (int f = 7; f <= 12; ++f)
                    r.SetField(TScheda::Campo(f), rng.Chance(65) ? Words(rng, 4, 45) : QString());
                for (int f = 13; f <= 20; ++f)
                    r.SetField(TScheda::Campo(f), rng.Chance(55) ? Words(rng, 20, 220) : QString());
                const QString code = Str(rng.Pick(kCodes));
                r.SetField(TScheda::Codice, code);
                // "dd/MM/yyyy" is 10 characters, exactly the capacity of Data.
                r.SetField(TScheda::Data,
                           first.addDays(rng.Below(days)).toString(QStringLiteral("dd/MM/yyyy")));
                r.SetField(TScheda::Note, rng.Chance(80) ? Words(rng, 10, 250) : QString());
                // One record in ten is flagged.
                const bool flagged = rng.Below(10) == 0;
                r.SetSegnala(flagged);
                // A quarter of the records get 1 to 3 attachments. The slots above that count are
                // cleared so the record holds no leftovers.
                const int attachments = rng.Chance(25) ? rng.Between(1, 3) : 0;
                for (int k = 0; k < 3; ++k) {
                    const auto file = static_cast<TScheda::FieldId>(TScheda::File01 + k);
                    const auto desc = static_cast<TScheda::FieldId>(TScheda::Desc01 + k);
                    if (k < attachments) {
                        r.SetField(file, QStringLiteral("/home/utente/Documenti/%1/%2_%3%4")
                                             .arg(code, qv::LowerCaseAZ(surname))
                                             .arg(rng.Between(1, 99999))
                                             .arg(Str(rng.Pick(kExtensions))));
                        r.SetField(desc, Str(rng.Pick(kDescriptions)));
                    } else {
                        r.SetField(file, QString());
                        r.SetField(desc, QString());
                    }
                }
                // Appends the record only after all thirty fields are set.
                a.WriteAtEnd();

                // The counters use the same surname and code that were just written, so they
                // describe the file exactly.
                facts.flagged += flagged ? 1 : 0;
                if (qv::LowerCaseAZ(code).contains(facts.summaryCode))
                    ++facts.summaryCodeRecords;
                if (qv::LowerCaseAZ(surname).contains(facts.searchKey))
                    ++facts.searchKeyRecords;
            }
        },
        path);
    return facts;
}

} // namespace qvbench

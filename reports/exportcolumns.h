#pragma once
// The columns of the export, for the grid and for Database.xls alike: the record's number,
// then the exported fields. The file leaves the number out.
#include "archive/scheda.h"

#include <array>

namespace qv {

struct ExportColumn {
    const char* name;       // the grid column's name
    const char* header;     // the fixed header text, whatever titles the user gave the fields
    int width;              // in the grid
    int fileWidth;          // in the file's header row
    bool readOnly;          // in the grid
    TScheda::FieldId field; // what the column shows of a record
};

// Segnalato is wider in the file than in the grid, where it only ever shows "Sì" or "No".
// The number is no field of the record.
inline constexpr auto kExportColumns = std::to_array<ExportColumn>({
    {"colNum", "N.", 60, 0, true, TScheda::FieldCount},
    {"colCampo01", "Campo 1", 250, 250, false, TScheda::Campo01},
    {"colCampo02", "Campo 2", 250, 250, false, TScheda::Campo02},
    {"colCampo03", "Campo 3", 250, 250, false, TScheda::Campo03},
    {"colCampo04", "Campo 4", 250, 250, false, TScheda::Campo04},
    {"colCampo05", "Campo 5", 250, 250, false, TScheda::Campo05},
    {"colCampo06", "Campo 6", 250, 250, false, TScheda::Campo06},
    {"colCampo07", "Campo 7", 250, 250, false, TScheda::Campo07},
    {"colCampo08", "Campo 8", 250, 250, false, TScheda::Campo08},
    {"colCampo09", "Campo 9", 250, 250, false, TScheda::Campo09},
    {"colCampo10", "Campo 10", 250, 250, false, TScheda::Campo10},
    {"colCampo11", "Campo 11", 250, 250, false, TScheda::Campo11},
    {"colCampo12", "Campo 12", 250, 250, false, TScheda::Campo12},
    {"colCampo13", "Campo 13", 300, 300, false, TScheda::Campo13},
    {"colCampo14", "Campo 14", 300, 300, false, TScheda::Campo14},
    {"colCampo15", "Campo 15", 300, 300, true, TScheda::Campo15},
    {"colCampo16", "Campo 16", 300, 300, true, TScheda::Campo16},
    {"colCampo17", "Campo 17", 300, 300, false, TScheda::Campo17},
    {"colCampo18", "Campo 18", 300, 300, false, TScheda::Campo18},
    {"colCampo19", "Campo 19", 300, 300, true, TScheda::Campo19},
    {"colCampo20", "Campo 20", 300, 300, true, TScheda::Campo20},
    {"colCodice", "Codice", 250, 250, true, TScheda::Codice},
    {"colData", "Data", 180, 180, false, TScheda::Data},
    {"colNote", "Note", 300, 300, false, TScheda::Note},
    {"colSegnala", "Segnalato", 120, 150, false, TScheda::Segnala},
});

// The exported fields, Campo 1 … Campo 20, Codice, Data, Note, Segnalato: the file's columns.
inline constexpr int kSpreadsheetColumns = int(kExportColumns.size()) - 1;

} // namespace qv

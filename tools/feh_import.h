#pragma once

#include <string>
#include <vector>

#include "engine/check_texts.h"
#include "engine/rainfall_source.h"
#include "formats/feh_file_reader.h"

namespace varnholt {

// What an import took, and what it must tell whoever asked for it.
struct FehImport {
    RainfallSourceKind source = RainfallSourceKind::fsr;  // the source taken
    // The file's refused tables, a line each, and the source taken in their place when none was
    // asked for (refusedTableLines): shown at once, and said again by the record.
    std::vector<std::string> notes;
};

// Takes an FEH file's figures into the project for a source: the FEH99 parameters into the
// check's texts (the catchment average where the file has it, else the 1 km point), both depth
// tables into `tables`, each with where it came from and what it stands for, and the tables the
// file had refused. An FSR source asks for the newest the file holds (FEH22, FEH13, then FEH99),
// which becomes the source. Throws FehFileError, taking nothing, when the file lacks what the
// source needs, a refused table asked for by name among it.
FehImport useFehFile(const FehFile& file, const std::string& fileName, RainfallSourceKind source,
                     CheckTexts& texts, FehDepthTables& tables);

// The six FEH99 parameters as the texts keep them: "-0.02575, 0.34137, ...".
std::string feh99Text(const Feh99Parameters& p);

// The FEH99 parameters' file and what they stand for, as the texts keep them: feh99origin holds
// the file and its group ("maun.xml, catchment average"), as projects always have, so that the
// kind is read from there; feh99gridref and feh99area what the file gives besides. The file is
// empty for typed parameters.
struct Feh99Origin {
    std::string file;
    RainfallProvenance provenance;
};
Feh99Origin feh99OriginOf(const CheckTexts& texts);

}  // namespace varnholt

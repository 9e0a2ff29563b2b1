#pragma once

#include <optional>
#include <string>
#include <vector>

#include "critical_storm.h"

namespace varnholt {

// Where the storms' figures come from in words, for every place the source line is shown: what
// they stand for, the file's grid reference and area, the tables the file had refused, and a
// warning when the figures are not a point value at the site.

// "catchment average", "1 km point", "kind not stated".
const char* rainfallExtentName(RainfallExtent extent);

// The place the figures stand for, as far as the file gives it: "catchment at grid reference
// SK55976362, 30.56 km2", "point at grid reference SK560640"; empty when it gives nothing.
std::string rainfallPlaceText(const RainfallProvenance& p);

// The head of a source line for figures read from a file: "FEH13 depth table, catchment
// average (maun.xml; catchment at grid reference SK55976362, 30.56 km2)".
std::string fileSourceHeading(const std::string& what, const std::string& file,
                              const RainfallProvenance& p);

// "Warning: the FEH13 depths are a catchment average over 30.56 km2; a point value at the site
// is usually asked for." `what` names the figures ("FEH13 depths", "FEH99 parameters"). A
// kind not stated is warned of too, since nothing says the figures are a point's; a point
// value is not.
std::optional<std::string> siteScaleWarning(const std::string& what, const RainfallProvenance& p);

// The file's refused tables, newest first, each a line: "The file's FEH13 table was refused:
// maun.xml, <CatchmentAverageDDF2013Values>: ...". When `source` is the one the import took in
// place of refused tables, one line names it so: "Source chosen automatically: FEH99, because
// the file's FEH22 and FEH13 tables were refused: ...; ...".
std::vector<std::string> refusedTableLines(RainfallSourceKind source, const FehDepthTables& tables);

// What the source line carries under it wherever it is shown: the refused tables of the file
// the storms come from, then the warning of the figures taken. Nothing for FSR or typed FEH99.
std::vector<std::string> rainfallSourceNotes(const StormSite& site);

}  // namespace varnholt

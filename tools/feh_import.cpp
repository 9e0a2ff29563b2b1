/*
 * Moves an FEH file's figures into the project's check texts and depth tables, and reads the FEH99
 * origin back out of those texts. useFehFile settles the source first, FSR standing for the newest
 * the file holds, and throws before writing anything when that source cannot be met. feh99OriginOf
 * undoes the joining of file name and group words in feh99origin to recover the extent.
 */
#include "feh_import.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/rainfall_provenance_text.h"

namespace varnholt {

namespace {
// The group's words after the file in feh99origin.
std::string groupWords(RainfallExtent extent) {
    // The leading comma and blank belong to the suffix, so stripping it leaves the bare file name.
    return std::string(", ") + rainfallExtentName(extent);
}
}  // namespace

std::string feh99Text(const Feh99Parameters& p) {
    std::string out;
    for (double v : {p.c, p.d1, p.d2, p.d3, p.e, p.f})
        out += (out.empty() ? "" : ", ") + plainText(v);
    return out;
}

FehImport useFehFile(const FehFile& file, const std::string& fileName, RainfallSourceKind source,
                     CheckTexts& texts, FehDepthTables& tables) {
    const bool catchment = file.catchmentFeh99.has_value();
    const auto& feh99 = catchment ? file.catchmentFeh99 : file.pointFeh99;
    const bool chosen = source == RainfallSourceKind::fsr;
    // For example, a file with FEH13 tables and FEH99 parameters but no FEH22 turns an FSR request
    // into FEH13.
    if (chosen)
        source = file.feh22   ? RainfallSourceKind::feh22
                 : file.feh13 ? RainfallSourceKind::feh13
                 : feh99      ? RainfallSourceKind::feh99
                              : RainfallSourceKind::feh22;  // refused below, with the reason
    // Asked first, so that a refusal takes nothing.
    if (source == RainfallSourceKind::feh99 && !feh99)
        throw FehFileError(fileName + " holds no FEH99 parameters");
    // Its result is not kept: the call comes before any text is set so that a file unable to give
    // this source's table refuses first.
    if (source != RainfallSourceKind::feh99) fehDepthTable(file, source, fileName);

    if (feh99) {
        const RainfallProvenance& p =
            catchment ? file.catchmentFeh99Provenance : file.pointFeh99Provenance;
        texts.set("feh99", feh99Text(*feh99));
        texts.set("feh99origin", fileName + groupWords(p.extent));
        texts.set("feh99gridref", p.gridReference);
        texts.set("feh99area", p.area ? plainText(*p.area) : std::string());
    }
    FehDepthTables imported{.feh13 = file.feh13,
                            .feh22 = file.feh22,
                            .origin = fileName,
                            .provenance = file.tablesProvenance,
                            .feh13Refused = file.feh13Refused,
                            .feh22Refused = file.feh22Refused,
                            .chosenInstead = std::nullopt};
    // Marks a source taken because newer tables were refused: FEH99 when either table was, FEH13
    // when FEH22 was; recorded only for an FSR request.
    const bool replaced = source == RainfallSourceKind::feh99
                              ? !file.feh13Refused.empty() || !file.feh22Refused.empty()
                              : source == RainfallSourceKind::feh13 && !file.feh22Refused.empty();
    if (chosen && replaced) imported.chosenInstead = source;
    // A file's tables replace the project's even when all were refused, so that the project
    // never goes on naming another file's tables beside this file's refusals. A file without
    // any leaves them.
    if (file.feh13 || file.feh22 || !file.feh13Refused.empty() || !file.feh22Refused.empty())
        tables = imported;
    texts.set("source", rainfallSourceKey(source));
    return {source, refusedTableLines(source, imported)};
}

Feh99Origin feh99OriginOf(const CheckTexts& texts) {
    Feh99Origin out{texts.text("feh99origin"), {}};
    if (out.file.empty()) return out;
    for (RainfallExtent extent : {RainfallExtent::catchmentAverage, RainfallExtent::point}) {
        const std::string words = groupWords(extent);
        // Requiring a longer text keeps a feh99origin made of the group's words alone from being
        // cut to an empty file name.
        if (out.file.size() > words.size() && out.file.ends_with(words)) {
            out.file.resize(out.file.size() - words.size());
            out.provenance.extent = extent;
        }
    }
    out.provenance.gridReference = texts.text("feh99gridref");
    const auto km2 = tryParseNumber(texts.text("feh99area"));
    // A zero, negative or non-finite area is left out.
    if (km2 && *km2 > 0 && std::isfinite(*km2)) out.provenance.area = km2;
    return out;
}

}  // namespace varnholt

/*
 * Turns a project's rainfall provenance and the refusal reasons kept with its FEH depth tables
 * into the sentences shown under a source line. rainfallPlaceText feeds fileSourceHeading, while
 * siteScaleWarning and refusedTableLines feed rainfallSourceNotes, which puts refusal lines first
 * and the scale warning last. Refusals that explain an automatic choice of source are merged into
 * one line, and every other refusal gets a line of its own.
 */
#include "rainfall_provenance_text.h"

#include "number_text.h"

namespace varnholt {

namespace {

std::string areaText(double km2) {
    // Cut to two decimals as the other figures are shown, unless that leaves nothing of it;
    // then in its general form, which keeps 1e-300 short.
    return (km2 >= 0.01 ? displayText(km2, 2) : generalText(km2)) + " km2";
}

// The tables newer than `source`, which an automatic choice passes over for it.
bool isNewerTable(RainfallSourceKind table, RainfallSourceKind source) {
    // True for either table when the source is FEH99, and for FEH22 alone when it is FEH13. FSR,
    // FEH22 and a table compared with itself give false.
    return source == RainfallSourceKind::feh99 ||
           (source == RainfallSourceKind::feh13 && table == RainfallSourceKind::feh22);
}

// A refused table and its reason. The reason is pointed to inside the FehDepthTables it came from,
// so those tables must outlive this.
struct Refusal {
    RainfallSourceKind table;
    const std::string* why;
};

// "FEH22 and FEH13 tables were refused: "
std::string refusedText(const std::vector<Refusal>& refused) {
    // Two entries give "FEH22 and FEH13 tables were", one gives "FEH13 table was". It is called
    // here only with at least one entry.
    std::string names;
    for (std::size_t i = 0; i < refused.size(); ++i)
        names += std::string(i == 0 ? "" : " and ") + rainfallSourceName(refused[i].table);
    return names + (refused.size() == 1 ? " table was" : " tables were") + " refused: ";
}

}  // namespace

const char* rainfallExtentName(RainfallExtent extent) {
    switch (extent) {
        case RainfallExtent::catchmentAverage:
            return "catchment average";
        case RainfallExtent::point:
            return "1 km point";
        case RainfallExtent::notStated:
            break;
    }
    // notStated, and any value outside the named three, falls through to here.
    return "kind not stated";
}

std::string rainfallPlaceText(const RainfallProvenance& p) {
    const bool catchment = p.extent == RainfallExtent::catchmentAverage;
    // An area is what a catchment average is taken over; a point has none.
    const std::string area = catchment && p.area ? areaText(*p.area) : std::string();
    // With neither a grid reference nor a catchment's area the result is empty, so no bare extent
    // word is shown.
    if (p.gridReference.empty() && area.empty()) return {};
    // A kind not stated has no word of its own, so the text begins "at grid reference SK560640".
    std::string out = catchment ? "catchment " : p.extent == RainfallExtent::point ? "point " : "";
    if (!p.gridReference.empty()) out += "at grid reference " + p.gridReference;
    // With no grid reference the area follows "of", as in "catchment of 30.56 km2".
    if (!area.empty()) out += (p.gridReference.empty() ? "of " : ", ") + area;
    return out;
}

std::string fileSourceHeading(const std::string& what, const std::string& file,
                              const RainfallProvenance& p) {
    const std::string place = rainfallPlaceText(p);
    return what + ", " + rainfallExtentName(p.extent) + " (" + file +
           (place.empty() ? "" : "; " + place) + ")";
}

std::optional<std::string> siteScaleWarning(const std::string& what, const RainfallProvenance& p) {
    constexpr const char* kPointAsked = "a point value at the site is usually asked for.";
    switch (p.extent) {
        case RainfallExtent::point:
            return std::nullopt;
        case RainfallExtent::catchmentAverage:
            return "Warning: the " + what + " are a catchment average" +
                   (p.area ? " over " + areaText(*p.area) : std::string()) + "; " + kPointAsked;
        case RainfallExtent::notStated:
            break;
    }
    return "Warning: whether the " + what +
           " are a catchment average or a point value is not stated; " + kPointAsked;
}

std::vector<std::string> refusedTableLines(RainfallSourceKind source,
                                           const FehDepthTables& tables) {
    std::vector<Refusal> refused;
    // Gathered feh22 before feh13, so every list below stays newest first. An empty reason means
    // the table was not refused.
    for (const auto& [table, why] : {std::pair{RainfallSourceKind::feh22, &tables.feh22Refused},
                                     std::pair{RainfallSourceKind::feh13, &tables.feh13Refused}})
        if (!why->empty()) refused.push_back({table, why});
    std::vector<std::string> lines;
    std::vector<Refusal> replaced, others;
    // A refusal joins the automatic-choice line only when the import chose this very source and
    // the table is newer than it. Example: source FEH13 chosen instead, with both tables refused:
    // FEH22's refusal is joined, and FEH13's own refusal goes to a line of its own.
    for (const Refusal& r : refused)
        (tables.chosenInstead == source && isNewerTable(r.table, source) ? replaced : others)
            .push_back(r);
    if (!replaced.empty()) {
        std::string line = std::string("Source chosen automatically: ") +
                           rainfallSourceName(source) + ", because the file's " +
                           refusedText(replaced);
        for (std::size_t i = 0; i < replaced.size(); ++i)
            line += (i == 0 ? "" : "; ") + *replaced[i].why;
        lines.push_back(line);
    }
    // Each remaining refusal stands on its own line, after the automatic-choice line.
    for (const Refusal& r : others) lines.push_back("The file's " + refusedText({r}) + *r.why);
    return lines;
}

std::vector<std::string> rainfallSourceNotes(const StormSite& site) {
    std::vector<std::string> lines;
    std::optional<std::string> warning;
    switch (site.source) {
        case RainfallSourceKind::fsr:
            break;
        case RainfallSourceKind::feh99:
            // Parameters with no file of origin were typed and carry no notes.
            if (site.feh99Origin.empty()) break;
            // The tables' refusals belong to the file they came from.
            if (site.feh99Origin == site.tables.origin)
                lines = refusedTableLines(site.source, site.tables);
            warning = siteScaleWarning("FEH99 parameters", site.feh99Provenance);
            break;
        case RainfallSourceKind::feh13:
        case RainfallSourceKind::feh22: {
            lines = refusedTableLines(site.source, site.tables);
            const auto& table =
                site.source == RainfallSourceKind::feh13 ? site.tables.feh13 : site.tables.feh22;
            // The warning needs the chosen table to be held and to have come from a file. The
            // refusal lines above are given either way.
            if (table && !site.tables.origin.empty())
                warning = siteScaleWarning(std::string(rainfallSourceName(site.source)) + " depths",
                                           site.tables.provenance);
            break;
        }
    }
    if (warning) lines.push_back(*warning);
    return lines;
}

}  // namespace varnholt

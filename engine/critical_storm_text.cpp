/*
 * Turns a computed critical storm table into the texts that are shown, printed and written: the
 * headings for the source, each row's cells, which cells mark a governing storm, the notes under
 * the table, and a one-line account of the rainfall source. criticalStormCells lays out twelve
 * cells in the same order as both heading lists: duration, four storm columns, the rain depth,
 * then three trench and three ring columns. isGoverningCell and the column constants depend on
 * that order. Nothing here changes the table.
 */
#include "critical_storm_text.h"

#include <cmath>
#include <utility>

#include "number_text.h"
#include "rainfall_provenance_text.h"

namespace varnholt {

namespace {
// notJudged breaks out to the dash after the switch, and that dash is also what any value outside
// the three gives.
std::string verdictText(OnShowVerdict v) {
    switch (v) {
        case OnShowVerdict::holds:
            return "Pass";
        case OnShowVerdict::short_:
            return "Fail";
        case OnShowVerdict::notJudged:
            break;
    }
    return "-";
}

// A size needed with its half-empty time, rounded up as needs are: "none needed" where the
// soil takes the storm as it falls, a dash where the design gives nothing to size (a trench
// without its width or depth).
std::pair<std::string, std::string> sizeCells(double size, double hours, bool noneNeeded) {
    // Checked before the NaN test, so a row needing no storage always reads "none needed", and its
    // half-empty cell is blank rather than dashed.
    if (noneNeeded) return {kNoneNeeded, ""};
    // A NaN size is a trench with no width or depth, so there is nothing to size or time.
    if (std::isnan(size)) return {"-", "-"};
    return {roundedUpText(size), roundedUpText(hours)};
}
}  // namespace

// Both lists are built once and returned by reference. Each has twelve headings to match
// criticalStormCells, and every source other than FSR takes the FEH list.
const std::vector<std::string>& criticalStormHeadings(RainfallSourceKind source) {
    static const std::vector<std::string> fsr = {"Duration (min)",    "Z1",
                                                 "M5 (mm)",           "Z2",
                                                 "M10 (mm)",          "Rain (m)",
                                                 "Length needed (m)", "Half Empty (hrs)",
                                                 "Trench on show",    "Depth needed (m)",
                                                 "Half Empty (hrs)",  "Ring on show"};
    static const std::vector<std::string> feh = {
        "Duration (min)", "Source",           "Return period (yrs)", "Depth (mm)",
        "Allowance (%)",  "Rain (m)",         "Length needed (m)",   "Half Empty (hrs)",
        "Trench on show", "Depth needed (m)", "Half Empty (hrs)",    "Ring on show"};
    return source == RainfallSourceKind::fsr ? fsr : feh;
}

std::vector<std::string> criticalStormCells(const CriticalStormTable& table,
                                            const CriticalStormRow& row) {
    const StormRainfall& r = row.rain;
    const auto trench = sizeCells(row.trenchLength, row.trenchHalfEmpty, row.trenchNoneNeeded);
    const auto ring = sizeCells(row.ringDepth, row.ringHalfEmpty, row.ringNoneNeeded);
    // Whichever branch runs, this holds exactly four texts, for columns 1 to 4. For FEH the depth
    // column is m10, the source's depth without the allowance, while the Rain (m) column shows
    // depth with it.
    std::vector<std::string> storm;
    if (table.source == RainfallSourceKind::fsr)
        storm = {displayText(r.z1, 3), displayText(r.m5, 2),
                 displayText(r.z2, 3) + (r.z2Held ? "*" : ""), displayText(r.m10, 2)};
    else
        storm = {rainfallSourceName(table.source), plainText(table.returnPeriod),
                 displayText(r.m10, 2) + (r.extrapolated ? "*" : ""),
                 plainText(table.allowancePercent)};
    // This order must match the headings, kFirstTrenchColumn (6, Length needed) and
    // kFirstRingColumn (9, Depth needed).
    return {plainText(r.minutes),
            storm[0],
            storm[1],
            storm[2],
            storm[3],
            displayText(r.depth, 5),
            trench.first,
            trench.second,
            verdictText(row.trenchOnShow),
            ring.first,
            ring.second,
            verdictText(row.ringOnShow)};
}

// The storm columns 0 to 5 are marked in either governing row. Example: trenchGoverning 3 and
// ringGoverning 5 mark row 3 in columns 0 to 8 and row 5 in columns 0 to 5 and 9 to 11.
bool isGoverningCell(const CriticalStormTable& table, std::size_t row, std::size_t column) {
    const bool trench = row == table.trenchGoverning;
    const bool ring = row == table.ringGoverning;
    if (column < kFirstTrenchColumn) return trench || ring;
    return column < kFirstRingColumn ? trench : ring;
}

// Each asterisk note appears once however many rows carry it. With no rows, longestGoverns
// compares 1 with 0 and is false, so rows.back() is reached only when there is a row.
std::vector<std::string> criticalStormNotes(const CriticalStormTable& table) {
    std::vector<std::string> out;
    bool held = false, extrapolated = false;
    for (const CriticalStormRow& row : table.rows) {
        held = held || row.rain.z2Held;
        extrapolated = extrapolated || row.rain.extrapolated;
    }
    if (held) out.push_back("* M5 rainfall beyond the Z2 table: its end row is taken.");
    if (extrapolated)
        out.push_back("* FEH99 under 1 hour: the model's first segment carried on, extrapolated.");
    for (bool ring : {false, true})
        if (table.longestGoverns(ring))
            out.push_back(std::string(ring ? "Ring" : "Trench") + ": " + kLongestGoverns + " (" +
                          plainText(table.rows.back().rain.minutes) +
                          " min is the longest storm the source gives).");
    return out;
}

// Any region other than England and Wales reads as Scotland and N Ireland.
std::string regionName(Region region) {
    return region == Region::englandAndWales ? "England and Wales" : "Scotland and N Ireland";
}

std::string rainfallSourceLine(const StormSite& site) {
    const std::string name = rainfallSourceName(site.source);
    switch (site.source) {
        case RainfallSourceKind::fsr:
            return name + ": M5-60 rainfall " + plainText(site.m560Rainfall) + " mm, ratio r " +
                   plainText(site.ratio) + ", " + regionName(site.region);
        case RainfallSourceKind::feh99: {
            const Feh99Parameters& p = site.feh99;
            // These values pair by index with kFeh99ParameterNames, so both must keep the order c,
            // d1, d2, d3, e, f. The first name follows ": " and each later one ", ".
            const double v[] = {p.c, p.d1, p.d2, p.d3, p.e, p.f};
            std::string out = site.feh99Origin.empty()
                                  ? name + " (typed)"
                                  : fileSourceHeading(name, site.feh99Origin, site.feh99Provenance);
            for (std::size_t i = 0; i < kFeh99ParameterNames.size(); ++i)
                out += (i ? ", " : ": ") + std::string(kFeh99ParameterNames[i]) + " " +
                       plainText(v[i]);
            return out;
        }
        case RainfallSourceKind::feh13:
        case RainfallSourceKind::feh22: {
            const auto& t =
                site.source == RainfallSourceKind::feh13 ? site.tables.feh13 : site.tables.feh22;
            std::string out = name + " depth table";
            if (!site.tables.origin.empty())
                out = fileSourceHeading(out, site.tables.origin, site.tables.provenance);
            const std::string& refused = site.source == RainfallSourceKind::feh13
                                             ? site.tables.feh13Refused
                                             : site.tables.feh22Refused;
            // A missing table reads "refused" when a refusal was recorded for it, otherwise "none
            // imported".
            if (!t) return out + (refused.empty() ? ": none imported" : ": refused");
            // A table's ends as the file wrote them, never hundreds of digits (1e-300 hours).
            return out + ": durations " + generalText(t->durations.front()) + " to " +
                   generalText(t->durations.back()) + " hours, return periods " +
                   generalText(t->returnPeriods.front()) + " to " +
                   generalText(t->returnPeriods.back()) + " years";
        }
    }
    // Reached only by a source outside the cases above.
    return name;
}

}  // namespace varnholt

/*
 * Builds the plain-text lines of a design check report: project, method references, the design as
 * entered, allowances, trial pits and settings, plus a one-sentence summary of the verdicts. Each
 * builder reads the record or the inputs and takes the DesignCheck as an optional pointer. When
 * that pointer is null, only the figures a check alone supplies are dropped: the ring line, the
 * drained area and the trial-pit rates. Record texts left empty print as "(none)".
 */
#include "design_check_text.h"

#include <cmath>

#include "check_reasons.h"
#include "critical_storm_text.h"
#include "number_text.h"
#include "rainfall_provenance_text.h"
#include "trench_fill.h"

namespace varnholt {

namespace {
std::string orNone(const std::string& text) {
    return text.empty() ? "(none)" : text;
}
std::string yesNo(bool on) {
    return on ? "yes" : "no";
}
}  // namespace

std::vector<std::string> designCheckProjectLines(const DesignRecord& record) {
    return {"Project Title: " + record.text(Field::projtit),
            "Project Number: " + record.text(Field::projnum),
            "Designer: " + record.text(Field::desname)};
}

std::vector<std::string> designCheckMethodLines() {
    return {"Sizing and half-empty time: BRE Digest 365 (2016), Soakaway design",
            "Factors of safety and storm events: CIRIA C753, The SuDS Manual (2015)",
            "Groundwater clearance: CIRIA C753 Chapter 25 and Approved Document H; distance from "
            "buildings: Approved Document H"};
}

std::vector<std::string> designCheckDesignLines(const DesignRecord& record,
                                                const DesignCheck* check) {
    // Every record field in these lines is shown through orNone, so an empty entry reads "(none)".
    auto t = [&](Field f) { return orNone(record.text(f)); };
    const bool crates = trenchFillOf(record) == TrenchFill::crates;
    // The fill in force is named with its own ratio: with crates the gravel's ratio is the
    // ring surround's only.
    const std::string fill = crates ? "trench fill geocellular crates, void ratio " +
                                          t(Field::txtcratevr) + " (gravel void ratio " +
                                          t(Field::txtVR) + ", for a ring surround)"
                                    : "trench fill gravel, void ratio " + t(Field::txtVR);
    std::vector<std::string> lines = {
        "Impermeable area " + t(Field::txtarea) + " m2, runoff coefficient " + t(Field::txtVRC) +
            ", rainfall depth " + t(Field::txtrain) + " m, storm duration " + t(Field::txtsdur) +
            " min, soil infiltration rate " + t(Field::txtsinf) + " m/s",
        "Factor of safety " + t(Field::txtFOS) + ", " + fill + ", overflow " +
            t(Field::txtoverflow) + " %, half-empty limit " + t(Field::txthalfempty) +
            " h, ring failure depth " + t(Field::txtringfail) + " m, trench base counts " +
            yesNo(record.checked(Check::chkbase)) + ", ring surround counts " +
            yesNo(record.checked(Check::chkringsur)) + ", ring base counts " +
            yesNo(record.checked(Check::chkringbase))};
    // Without a check the trench line is always written. The ring diameter is in whole
    // millimetres: a 0.45 m radius gives 0.45 × 2000 = 900 mm.
    if (check && check->ring) {
        const StormDesign d = stormDesignOf(record);
        lines.push_back("Checked: the ring of " + plainText(std::round(d.ringRadius * 2000)) +
                        " mm internal diameter, " + t(Field::rvdepth) +
                        " m deep, on the ring page");
    } else {
        lines.push_back("Checked: the trench, " + t(Field::txtlength) + " m long x " +
                        t(Field::lblwid) + " m wide x " + t(Field::txtdepth) + " m deep");
        if (crates) {
            std::string tank = "Trench fill: " + crateFillText(record);
            // Unit and size wording is added only when crateTankOf yields a tank.
            if (const std::optional<CrateTank> built = crateTankOf(record))
                tank += "; " + built->unitsText() + ", " + built->sizeText();
            lines.push_back(tank);
        }
    }
    return lines;
}

std::vector<std::string> designCheckAllowanceLines(const DesignCheckInputs& inputs,
                                                   const DesignCheck* check) {
    const StormSite& s = inputs.site;
    // Each event with its own allowance: the flood events take theirs, not the design's.
    std::string climate = "Climate change allowance on the rainfall depths: ";
    // Events are listed in kind order, separated by "; ".
    for (std::size_t k = 0; k < kStormEventCount; ++k) {
        const auto kind = static_cast<StormEventKind>(k);
        const StormEvent e = inputs.event(kind);
        climate += std::string(k ? "; " : "") + stormEventName(kind) + " " +
                   plainText(e.returnPeriod) + " years, " + plainText(e.allowancePercent) + " %";
    }
    std::vector<std::string> lines = {
        "Storms: " + rainfallSourceLine(s), climate,
        "Urban creep allowance " + plainText(s.urbanCreepPercent) + " % on the impermeable area"};
    const std::vector<std::string> notes = rainfallSourceNotes(s);
    // The source notes go straight after the storms line, ahead of the climate line.
    lines.insert(lines.begin() + 1, notes.begin(), notes.end());
    if (check)
        lines.push_back("Drained area with the urban creep allowance: " +
                        displayText(check->drainedArea) + " m2");
    return lines;
}

std::vector<std::string> designCheckTrialPitLines(const DesignCheckInputs& inputs,
                                                  const DesignCheck* check) {
    // Without trial pits the section is this single line.
    if (!inputs.trialPits) return {"No trial pit tests were entered."};
    const TrialPitSeries& s = *inputs.trialPits;
    std::vector<std::string> lines = {
        "Pit " + plainText(s.length) + " m long x " + plainText(s.width) + " m wide, " +
        (s.gravel ? "filled with gravel of void ratio " + plainText(s.voidRatio)
                  : std::string("open"))};
    // Rates are shown only when a check worked them. rates->rates is read by test position, one
    // per test in the same order, and lowest is zero-based, hence the +1.
    const auto* rates = check && check->trialPitRates ? &*check->trialPitRates : nullptr;
    for (std::size_t i = 0; i < s.tests.size(); ++i) {
        std::string line = "Test " + std::to_string(i + 1) + ": effective depth " +
                           plainText(s.tests[i].depth) + " m, fall from 75 % to 25 % in " +
                           plainText(s.tests[i].minutes) + " min";
        if (rates) line += ": " + infiltrationRateText(rates->rates[i].rate) + " m/s";
        lines.push_back(line);
    }
    if (rates)
        lines.push_back(
            "Design rate, the lowest (BRE 365): " + infiltrationRateText(rates->designRate) +
            " m/s, test " + std::to_string(rates->lowest + 1));
    return lines;
}

std::vector<std::string> designCheckSettingLines(const DesignCheckInputs& inputs) {
    const FosTable& t = inputs.fosTable;
    // Columns print in enum order: none, minor, buildings.
    auto band = [&](std::size_t b) {
        return plainText(t.minimum[b][0]) + " / " + plainText(t.minimum[b][1]) + " / " +
               plainText(t.minimum[b][2]);
    };
    return {"Least factors of safety (" + std::string(kFosTableName) +
                "), by consequence none / minor / buildings: under " + plainText(t.smallAreaBelow) +
                " m2 " + band(0) + "; " + plainText(t.smallAreaBelow) + " to " +
                plainText(t.largestArea) + " m2 " + band(1) + "; over " + plainText(t.largestArea) +
                " m2 " + band(2),
            "Consequence of failure: " + std::string(consequenceName(inputs.consequence)),
            "Groundwater " +
                (inputs.groundwaterDepth ? plainText(*inputs.groundwaterDepth) + " m"
                                         : std::string("not given")) +
                " below the ground, nearest building " +
                (inputs.buildingDistance ? plainText(*inputs.buildingDistance) + " m"
                                         : std::string("not given")) +
                " away, top of the soakaway " + plainText(inputs.topDepth) + " m below the ground",
            "Least clearances: base " + plainText(inputs.minimumGroundwaterClearance) +
                " m above the groundwater (CIRIA C753 Chapter 25, Approved Document H), " +
                plainText(inputs.minimumBuildingDistance) +
                " m from buildings (Approved Document H)"};
}

std::string designCheckSummary(const DesignCheck& c) {
    // Returns an empty string for a zero count. For example, 1 gives "1 check passes" and 3 gives
    // "3 checks pass".
    auto counted = [&](Verdict v, const char* one, const char* many) {
        const std::size_t n = c.count(v);
        return n == 0 ? std::string() : std::to_string(n) + (n == 1 ? one : many);
    };
    std::vector<std::string> parts = {
        counted(Verdict::pass, " check passes", " checks pass"),
        counted(Verdict::fail, " check fails", " checks fail"),
        counted(Verdict::notDesigned, " not designed", " not designed"),
        counted(Verdict::exceedance, " exceedance", " exceedances"),
        counted(Verdict::notChecked, " not checked", " not checked")};
    // notChecked is the last part, so its reasons are appended to it. Wrapping both strings in ",
    // " matches whole reasons only. For example, with why "a, b", the string ", a, b, " contains
    // ", b, ", so "b" is not added twice.
    if (!parts.back().empty()) {
        std::string why;
        for (const CheckItem& item : c.items) {
            const std::string missing = checkMissing(item);
            if (item.verdict == Verdict::notChecked &&
                (", " + why + ", ").find(", " + missing + ", ") == std::string::npos)
                why += (why.empty() ? "" : ", ") + missing;
        }
        parts.back() += " (" + why + ")";
    }
    // Empty parts are skipped and the rest joined with ", " before the full stop. A check with no
    // items gives only ".".
    std::string out;
    for (const std::string& part : parts)
        if (!part.empty()) out += (out.empty() ? "" : ", ") + part;
    out += ".";
    // One more sentence is added only when the buildings surplus is larger than the soakaway's own
    // storage.
    if (c.exceedanceBeyondStorage()) {
        const EventResult& e = c.event(StormEventKind::buildings);
        out += " The " + plainText(e.event.returnPeriod) +
               "-year surplus exceeds the soakaway's own storage: show its flow route.";
    }
    return out;
}

}  // namespace varnholt

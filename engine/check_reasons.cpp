/*
 * Turns a finished design check into words. Verdict labels come from one lookup table and check
 * names from a switch. checkReason first answers an item that was not designed from its own
 * detail, then hands each other item by its kind to a private builder that puts one sentence
 * together from the item's figures and the DesignCheck's design. The two flood event kinds go to
 * eventReason, which reads the event's storage rows and the volume on show. checkMissing gives the
 * short label for a check not made. Every builder only formats: each verdict is read from the
 * item, never decided here.
 */
#include "check_reasons.h"

#include <cctype>
#include <cmath>

#include "number_text.h"
#include "routing_text.h"

namespace varnholt {

namespace {
// One row per verdict: its display name and its lower-case key, searched by wordsOf.
struct VerdictWords {
    Verdict verdict;
    const char* name;
    const char* key;
};
constexpr VerdictWords kVerdictWords[] = {{Verdict::pass, "Pass", "pass"},
                                          {Verdict::fail, "Fail", "fail"},
                                          {Verdict::notDesigned, "Not designed", "not designed"},
                                          {Verdict::notChecked, "Not checked", "not checked"},
                                          {Verdict::exceedance, "Exceedance", "exceedance"}};
// A linear search over the five rows; a verdict not listed falls back to the first row, so it
// reads as Pass.
const VerdictWords& wordsOf(Verdict v) {
    for (const VerdictWords& w : kVerdictWords)
        if (w.verdict == v) return w;
    return kVerdictWords[0];
}
}  // namespace

const char* verdictName(Verdict v) {
    return wordsOf(v).name;
}

const char* verdictKey(Verdict v) {
    return wordsOf(v).key;
}

// The two flood events take their names from stormEventName, so a check and its event read alike;
// the empty return covers a kind outside the listed cases.
std::string checkName(CheckKind kind) {
    switch (kind) {
        case CheckKind::criticalStorm:
            return "Critical storm";
        case CheckKind::halfEmpty:
            return "Half-empty time";
        case CheckKind::factorOfSafety:
            return "Factor of safety";
        case CheckKind::groundwater:
            return "Groundwater";
        case CheckKind::buildingDistance:
            return "Building distance";
        case CheckKind::infiltrationRate:
            return "Infiltration rate";
        case CheckKind::siteEvent:
            return stormEventName(StormEventKind::site);
        case CheckKind::buildingsEvent:
            return stormEventName(StormEventKind::buildings);
    }
    return "";
}

namespace {

// Capitalises only the first byte and appends a full stop, so an empty text becomes just "."; the
// cast to unsigned char keeps toupper defined for bytes above 127.
std::string sentence(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

std::string metres(double v) {
    return displayText(v) + " m";
}

// A need is written rounded up, so that the figure written is never less than the need.
std::string atLeast(double metres) {
    // Rounds up at the fourth decimal place: 1.23401 m gives ceil(12340.1) / 10000 = 1.2341 m.
    return plainText(std::ceil(metres * 10000) / 10000) + " m";
}

// A time weighed against a limit is written rounded up, so that a time over it never reads as
// the limit itself.
std::string hoursText(double hours) {
    return roundedUpText(hours) + " h";
}

// Storage needed, and an exceedance, are written rounded up; storage provided rounded down.
std::string neededVolume(double m3) {
    return roundedUpText(m3) + " m3";
}
std::string providedVolume(double m3) {
    return displayText(m3, 2) + " m3";
}

std::string soakawayNoun(bool ring) {
    return ring ? "ring" : "trench";
}

// Shared by stormReason and eventReason, each appending it after its figures when the longest
// storm governs.
std::string longestNote(double minutes) {
    return "the longest storm the source gives (" + plainText(minutes) +
           " min) still governs, and a longer one may need more";
}

// fosBand's 0 and 1 name the two lower bands, and every other value falls to the default and reads
// as over the largest area; the band edges come from the table itself.
std::string areaBand(const FosTable& t, double area) {
    switch (fosBand(t, area)) {
        case 0:
            return "under " + plainText(t.smallAreaBelow) + " m2";
        case 1:
            return plainText(t.smallAreaBelow) + " to " + plainText(t.largestArea) + " m2";
        default:
            return "over " + plainText(t.largestArea) + " m2";
    }
}

// Builds the sentence in stages. A storm needing no storage ends it at once, and a shape that no
// size holds ends it next. Otherwise the need is stated, followed either by the size provided or
// by the shortfall with a remedy. A ring is measured by depth, a trench by length.
std::string stormReason(const DesignCheck& check, const CheckItem& item) {
    const bool ring = check.ring;
    const StormDesign& d = check.design;
    const std::string noun = soakawayNoun(ring);
    const std::string storm = "The " + plainText(item.minutes) +
                              " min storm with the allowances, the duration that sizes the " +
                              noun + ",";
    if (item.found == CheckCase::noStorage)
        return storm + " needs no storage: the soil takes it as it falls.";
    // The ring's radius in metres is written as a diameter in millimetres: a radius of 0.6 m gives
    // 0.6 x 2000 = 1200 mm.
    const std::string shape =
        ring ? plainText(d.ringRadius * 2000) + " mm in diameter"
             : plainText(d.trenchWidth) + " m wide x " + plainText(d.trenchDepth) + " m deep";
    if (item.found == CheckCase::noneHolds)
        return storm + ": no " + noun + " " + shape + " holds it; the storm brings more than " +
               "the soil takes.";
    const std::string measure = ring ? " deep" : " long";
    const std::string need = storm + " needs a " + noun + " " + shape + " and at least " +
                             atLeast(item.needed) + measure + "; the " + noun + " on show is ";
    const std::string beyond = item.longestGoverns ? "; but " + longestNote(item.minutes) : "";
    // Any verdict other than fail, not only pass, states the size provided without a shortfall.
    if (item.verdict != Verdict::fail)
        return need + plainText(item.provided) + " m" + measure + beyond + ".";
    // The urban creep hint is added only when the check carries a creep percentage above zero.
    const std::string remedy =
        std::string(ring ? "deepen it" : "lengthen it") + ", or design for that storm" +
        (check.urbanCreepPercent > 0 ? " and type in the area with the urban creep allowance" : "");
    // The shortfall goes through atLeast, so it too is rounded up: needed 12.34501 and provided 12
    // give ceil(3450.1) / 10000 = 0.3451 m short.
    return need + "only " + plainText(item.provided) + " m" + measure + ", " +
           atLeast(item.needed - item.provided) + " short: " + remedy + beyond + ".";
}

// A ring deeper than its failure depth is reported alone, with no half-empty time. Otherwise the
// BRE 365 time is always given, and a routing request that failed adds its detail. A routed time
// is added only when routing was asked for and the item's routed time is not NaN.
std::string halfEmptyReason(const DesignCheck& check, const CheckItem& item) {
    const std::string noun = soakawayNoun(check.ring);
    if (item.found == CheckCase::belowFailureDepth)
        return "The ring on show is " + metres(item.provided) + " deep, deeper than the failure " +
               "depth of " + plainText(item.limit) + " m.";
    std::string times = "The " + noun + " on show half empties from full in " +
                        hoursText(item.time) + " by the BRE 365 formula";
    if (item.found == CheckCase::notRouted)
        return times + "; it was asked to be routed too, and could not be: " + item.detail;
    // An infinite routed time is written with notWithinRouting's words rather than as hours.
    if (check.routing && !std::isnan(item.routedTime))
        times += std::string(" and ") +
                 (std::isfinite(item.routedTime) ? "in " + hoursText(item.routedTime)
                                                 : notWithinRouting()) +
                 " routed from full with the " + wettedAreaName(check.routing->request.area);
    // Only a pass reads as within; every other verdict reads as over the limit.
    return times + (item.verdict == Verdict::pass ? ", within" : ", over") + " the limit of " +
           plainText(item.limit) + " h.";
}

// The band is worked out from the check's drained area, not from the item, and the consequence and
// table name say where the minimum comes from.
std::string fosReason(const DesignCheck& check, const CheckItem& item) {
    const std::string where = " for a drained area " + areaBand(check.fosTable, check.drainedArea) +
                              " where the consequence of failure is \"" +
                              consequenceName(check.consequence) + "\" (" + kFosTableName + ")";
    return "The factor of safety " + plainText(item.provided) +
           (item.verdict == Verdict::pass ? " is no less than the minimum "
                                          : " is below the minimum ") +
           plainText(item.limit) + where + ".";
}

std::string groundwaterReason(const CheckItem& item) {
    const std::string figures = "The base lies " + metres(item.base) +
                                " below the ground and the seasonal high groundwater " +
                                plainText(item.groundwater) + " m, ";
    if (item.verdict == Verdict::pass)
        return figures + "a clearance of " + metres(item.clearance) + ", no less than " +
               plainText(item.limit) + " m.";
    return figures + "a clearance of only " + metres(item.clearance) +
           "; the base must be at least " + plainText(item.limit) + " m above the groundwater.";
}

std::string buildingReason(const CheckItem& item) {
    const std::string d = plainText(item.clearance) + " m";
    const std::string least = plainText(item.limit) + " m";
    if (item.verdict == Verdict::pass)
        return "The nearest building foundation is " + d + " away, no closer than " + least + ".";
    return "The nearest building foundation is only " + d + " away; a soakaway must lie at least " +
           least + " from it.";
}

std::string infiltrationReason(const DesignCheck& check, const CheckItem& item) {
    // Tests are numbered from one in the text, so the zero-based index of the lowest rate is
    // written plus one; with no trial pit rates the index falls back to 0 and reads as test 1.
    const std::size_t lowest = check.trialPitRates ? check.trialPitRates->lowest : 0;
    const std::string rates = "the lowest trial pit rate, " + infiltrationRateText(item.limit) +
                              " m/s of test " + std::to_string(lowest + 1);
    const std::string own = "The design's infiltration rate " + generalText(item.provided) + " m/s";
    if (item.verdict == Verdict::pass) return own + " is not above " + rates + ".";
    return own + " is above " + rates + ": use the lowest.";
}

std::string eventTitle(const StormEvent& e) {
    return "The " + plainText(e.returnPeriod) + "-year storm with " +
           plainText(e.allowancePercent) + " % climate change allowance";
}

}  // namespace

// The design event points back to the storm checks instead of repeating them. Cases that were not
// worked out return their set wording. Past those, an event without storage results, or a check
// with no volume on show, gives an empty reason.
std::string eventReason(const DesignCheck& check, const EventResult& r) {
    if (r.kind == StormEventKind::design) return "The critical storm and half-empty checks above.";
    switch (r.found) {
        case CheckCase::tenYearsOnly:
            return std::string("Not checked: ") + kFsrTenYearsOnly + ".";
        case CheckCase::notDesigned:
            return sentence(r.detail);
        case CheckCase::outsideSource:
            return r.detail;
        default:
            break;
    }
    if (!r.storage || !check.provided) return "";
    const EventStorage& storage = *r.storage;
    // The critical row is the duration needing most storage, and its minutes name the storm; when
    // the longest row governs, "at least" is put before the need.
    const double minutes = storage.rows[storage.critical].minutes;
    const bool longest = storage.longestGoverns();
    const std::string onShow = "the " + soakawayNoun(check.ring) + " on show";
    const std::string need = eventTitle(r.event) + " needs " + (longest ? "at least " : "") +
                             neededVolume(storage.needed) + " of storage at " + plainText(minutes) +
                             " min, the duration that needs the most storage of " + onShow + "; " +
                             onShow + " holds ";
    const std::string beyond = longest ? "; " + longestNote(minutes) : "";
    const std::string held = providedVolume(*check.provided);
    // Fail says the site floods, and exceedance names the volume that must be held on site; pass
    // and every other verdict simply state what is held.
    switch (r.verdict) {
        case Verdict::fail:
            return need + "only " + held + ": the site floods" + beyond + ".";
        case Verdict::exceedance:
            return need + "only " + held + ": " + (longest ? "at least " : "") +
                   neededVolume(r.exceedance) + " must be held on site away from buildings" +
                   beyond + ".";
        default:
            return need + held + beyond + ".";
    }
}

// Items not designed are answered first from their detail, whatever their kind. Where a value was
// not given, the three input checks answer with a fixed sentence instead of calling their builder.
std::string checkReason(const DesignCheck& check, const CheckItem& item) {
    if (item.found == CheckCase::notDesigned) {
        if (item.kind == CheckKind::groundwater)
            return sentence(item.detail + ", so its base has no level");
        return sentence(item.detail);
    }
    switch (item.kind) {
        case CheckKind::criticalStorm:
            return stormReason(check, item);
        case CheckKind::halfEmpty:
            return halfEmptyReason(check, item);
        case CheckKind::factorOfSafety:
            return fosReason(check, item);
        case CheckKind::groundwater:
            return item.found == CheckCase::notGiven ? "No depth to the groundwater was given."
                                                     : groundwaterReason(item);
        case CheckKind::buildingDistance:
            return item.found == CheckCase::notGiven
                       ? "No distance to the nearest building was given."
                       : buildingReason(item);
        case CheckKind::infiltrationRate:
            return item.found == CheckCase::notGiven ? "No trial pit tests were entered."
                                                     : infiltrationReason(check, item);
        case CheckKind::siteEvent:
            // The flood items carry no storage of their own: their reasons come from the check's
            // event result of the matching kind.
            return eventReason(check, check.event(StormEventKind::site));
        case CheckKind::buildingsEvent:
            return eventReason(check, check.event(StormEventKind::buildings));
    }
    return "";
}

// Any verdict but not checked yields empty. Under not given, every kind other than groundwater and
// building distance reads as no trial pit tests, and other cases fall to the longest-storm note or
// to empty.
std::string checkMissing(const CheckItem& item) {
    if (item.verdict != Verdict::notChecked) return "";
    switch (item.found) {
        case CheckCase::notGiven:
            switch (item.kind) {
                case CheckKind::groundwater:
                    return "no groundwater depth";
                case CheckKind::buildingDistance:
                    return "no building distance";
                default:
                    return "no trial pit tests";
            }
        case CheckCase::notRouted:
            return "a storm to route";
        case CheckCase::tenYearsOnly:
            return "FSR gives 10-year storms only";
        case CheckCase::outsideSource:
            return "rainfall outside the source";
        default:
            return item.longestGoverns ? "longest storm governs" : "";
    }
}

}  // namespace varnholt

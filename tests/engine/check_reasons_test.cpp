// Guards the design check's words: one sentence of each verdict, built from figures set by
// hand, so that a rewording is seen here and nowhere else. Needs are written rounded up and
// what is held rounded down, so that no figure written reads better than it is; the verdicts
// themselves are tested on their numbers beside the checks.
#include <gtest/gtest.h>

#include "engine/check_reasons.h"
#include "engine/design_check_text.h"

namespace varnholt {
namespace {

// A trench 0.5 m wide and 1.5 m deep, or a ring of 1500 mm, checked against figures set here.
DesignCheck handCheck(bool ring = false) {
    // The ring radius of 0.75 m is written as "1500 mm in diameter", and the drained area of 110
    // m2 falls in the band "100 to 1000 m2" that the factor-of-safety sentence names.
    DesignCheck c;
    c.ring = ring;
    c.design.trenchWidth = 0.5;
    c.design.trenchDepth = 1.5;
    c.design.ringRadius = 0.75;
    c.drainedArea = 110;
    return c;
}

// Two storage rows, at 60 min with the whole need and at 120 min with half of it, so the 60 min
// row needs the most and the event sentences name "at 60 min".
EventResult eventOf(StormEventKind kind, StormEvent event, Verdict verdict, double needed) {
    EventResult r{.kind = kind, .event = event, .verdict = verdict};
    EventStorage s;
    s.rows = {{60, 0.03, false, 0, 0, needed}, {120, 0.035, false, 0, 0, needed / 2}};
    s.needed = needed;
    r.storage = s;
    return r;
}

TEST(CheckReasons, ASentenceOfEachVerdictWithItsFiguresToTheSafeSide) {
    struct Case {
        const char* what;
        bool ring;
        double creep;
        CheckItem item;
        const char* reason;
        const char* missing;
    };
    const Case cases[] = {
        {"pass, the need rounded up", false, 0,
         CheckItem{.kind = CheckKind::criticalStorm,
                   .verdict = Verdict::pass,
                   .needed = 12.47123,
                   .provided = 12.48,
                   .minutes = 60},
         "The 60 min storm with the allowances, the duration that sizes the trench, needs a "
         "trench 0.5 m wide x 1.5 m deep and at least 12.4713 m long; the trench on show is "
         "12.48 m long.",
         ""},
        {"fail by a hair, with urban creep", false, 10,
         CheckItem{.kind = CheckKind::criticalStorm,
                   .verdict = Verdict::fail,
                   .needed = 12.480000001,
                   .provided = 12.48,
                   .minutes = 60},
         "The 60 min storm with the allowances, the duration that sizes the trench, needs a "
         "trench 0.5 m wide x 1.5 m deep and at least 12.4801 m long; the trench on show is only "
         "12.48 m long, 0.0001 m short: lengthen it, or design for that storm and type in the "
         "area with the urban creep allowance.",
         ""},
        {"not checked: the longest storm governs", true, 0,
         CheckItem{.kind = CheckKind::criticalStorm,
                   .verdict = Verdict::notChecked,
                   .needed = 2.5,
                   .provided = 3,
                   .minutes = 2880,
                   .longestGoverns = true},
         "The 2880 min storm with the allowances, the duration that sizes the ring, needs a ring "
         "1500 mm in diameter and at least 2.5 m deep; the ring on show is 3 m deep; but the "
         "longest storm the source gives (2880 min) still governs, and a longer one may need "
         "more.",
         "longest storm governs"},
        {"half-empty time over the limit, rounded up", false, 0,
         CheckItem{
             .kind = CheckKind::halfEmpty, .verdict = Verdict::fail, .time = 1.2901, .limit = 1.29},
         "The trench on show half empties from full in 1.3 h by the BRE 365 formula, over the "
         "limit of 1.29 h.",
         ""},
        {"ring below its failure depth", true, 0,
         CheckItem{.kind = CheckKind::halfEmpty,
                   .verdict = Verdict::fail,
                   .found = CheckCase::belowFailureDepth,
                   .provided = 3.456,
                   .limit = 3},
         "The ring on show is 3.45 m deep, deeper than the failure depth of 3 m.", ""},
        {"factor of safety below the band's", false, 0,
         CheckItem{.kind = CheckKind::factorOfSafety,
                   .verdict = Verdict::fail,
                   .provided = 2,
                   .limit = 3},
         "The factor of safety 2 is below the minimum 3 for a drained area 100 to 1000 m2 where "
         "the consequence of failure is \"Minor damage to external areas or inconvenience (e.g. "
         "surface water on car parks)\" (CIRIA C753 Table 25.2 (after CIRIA R156 Table 4.2)).",
         ""},
        {"groundwater too near", false, 0,
         CheckItem{.kind = CheckKind::groundwater,
                   .verdict = Verdict::fail,
                   .clearance = 0.5,
                   .limit = 1,
                   .base = 2,
                   .groundwater = 2.5},
         "The base lies 2 m below the ground and the seasonal high groundwater 2.5 m, a "
         "clearance of only 0.5 m; the base must be at least 1 m above the groundwater.",
         ""},
        {"not designed", false, 0,
         CheckItem{.kind = CheckKind::groundwater,
                   .verdict = Verdict::notDesigned,
                   .found = CheckCase::notDesigned,
                   .detail = "the trench on show has no width"},
         "The trench on show has no width, so its base has no level.", ""},
        {"not checked for want of an input", false, 0,
         CheckItem{.kind = CheckKind::buildingDistance,
                   .verdict = Verdict::notChecked,
                   .found = CheckCase::notGiven},
         "No distance to the nearest building was given.", "no building distance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignCheck check = handCheck(c.ring);
        // Only the case with 10 % creep expects the advice to type in the area with the urban
        // creep allowance.
        check.urbanCreepPercent = c.creep;
        EXPECT_EQ(checkReason(check, c.item), c.reason);
        // checkMissing gives the short phrase that the summary lists, or an empty string when
        // nothing is missing.
        EXPECT_EQ(checkMissing(c.item), c.missing);
    }
}

// The flood events: what the worst storm needs and a surplus rounded up, what is held rounded
// down; the design event defers to the checks above it.
TEST(CheckReasons, TheEventsWordTheirStorageToTheSafeSide) {
    DesignCheck c = handCheck();
    // Held, so it is written rounded down: 7.20 m3.
    c.provided = 7.2049;
    EventResult buildings =
        eventOf(StormEventKind::buildings, {100, 40}, Verdict::exceedance, 10.281);
    // The surplus is 10.281 − 7.2049 = 3.0761, written rounded up as 3.08 m3; the need of 10.281
    // is written 10.29 and the site's 8.001 is written 8.01.
    buildings.exceedance = 10.281 - 7.2049;
    const EventResult site = eventOf(StormEventKind::site, {30, 40}, Verdict::fail, 8.001);
    // With tenYearsOnly the sentence names only the FSR limit and the FEH choice; the event's
    // figures are not written.
    const EventResult fsr{.kind = StormEventKind::site,
                          .event = {30, 40},
                          .verdict = Verdict::notChecked,
                          .found = CheckCase::tenYearsOnly};
    const EventResult design{.kind = StormEventKind::design, .verdict = Verdict::pass};
    struct Case {
        const EventResult* event;
        const char* reason;
    };
    for (const Case& k :
         {Case{&buildings,
               "The 100-year storm with 40 % climate change allowance needs 10.29 m3 of storage at "
               "60 min, the duration that needs the most storage of the trench on show; the trench "
               "on show holds only 7.20 m3: 3.08 m3 must be held on site away from buildings."},
          Case{
              &site,
              "The 30-year storm with 40 % climate change allowance needs 8.01 m3 of storage at 60 "
              "min, the duration that needs the most storage of the trench on show; the trench on "
              "show holds only 7.20 m3: the site floods."},
          Case{&fsr,
               "Not checked: the FSR source gives 10-year storms only; choose an FEH source."},
          Case{&design, "The critical storm and half-empty checks above."}}) {
        // Each event is worded against the same check, whose held 7.2049 m3 both flood sentences
        // quote.
        EXPECT_EQ(eventReason(c, *k.event), k.reason);
    }
}

TEST(CheckReasons, TheSummaryCountsTheVerdictsAndNamesWhatIsMissing) {
    DesignCheck c = handCheck();
    // Two of the four not-checked items say longestGoverns, yet the expected summary names
    // "longest storm governs" once, after "no groundwater depth" and "no building distance", in
    // the order of the items.
    c.items = {
        {.kind = CheckKind::criticalStorm, .verdict = Verdict::pass},
        {.kind = CheckKind::halfEmpty, .verdict = Verdict::fail},
        {.kind = CheckKind::groundwater,
         .verdict = Verdict::notChecked,
         .found = CheckCase::notGiven},
        {.kind = CheckKind::buildingDistance,
         .verdict = Verdict::notChecked,
         .found = CheckCase::notGiven},
        {.kind = CheckKind::siteEvent, .verdict = Verdict::notChecked, .longestGoverns = true},
        {.kind = CheckKind::buildingsEvent,
         .verdict = Verdict::notChecked,
         .longestGoverns = true}};
    // Counts read "1 check passes" in the singular; the not-checked count takes no noun.
    EXPECT_EQ(designCheckSummary(c),
              "1 check passes, 1 check fails, 4 not checked (no groundwater depth, no building "
              "distance, longest storm governs).");
}

}  // namespace
}  // namespace varnholt

#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "colour.h"
#include "critical_storm.h"
#include "design_record.h"
#include "routing_case.h"
#include "storm_events.h"
#include "trial_pit.h"

namespace varnholt {

// How bad it is when the soakaway fails, as the factor-of-safety table sorts it.
enum class Consequence { noDamage, minorExternal, buildings };
inline constexpr std::size_t kConsequenceCount = 3;
const char* consequenceName(Consequence c);
// "none", "minor", "buildings": as the project keeps it and the driver takes it.
const char* consequenceKey(Consequence c);

// Minimum factors of safety on the infiltration rate by the drained area and the consequence
// of failure (CIRIA C753, The SuDS Manual, Table 25.2, after CIRIA R156 Table 4.2). Every
// figure is a setting.
inline constexpr std::size_t kFosBandCount = 3;
inline constexpr const char* kFosTableName = "CIRIA C753 Table 25.2 (after CIRIA R156 Table 4.2)";
struct FosTable {
    double smallAreaBelow = 100;  // m2: the first band is the areas under this
    double largestArea = 1000;    // m2: the second band reaches up to and including this
    // The third band is every area beyond the second.
    std::array<std::array<double, kConsequenceCount>, kFosBandCount> minimum{
        {{1.5, 2, 10}, {1.5, 3, 10}, {1.5, 5, 10}}};
};

// The band of the area (0, 1 or 2) and the minimum for it.
std::size_t fosBand(const FosTable& table, double area);
double minimumFactorOfSafety(const FosTable& table, double area, Consequence consequence);

// Everything the design check needs beside the design itself.
struct DesignCheckInputs {
    StormSite site;  // its return period and allowance are the design event's
    StormEvent siteEvent = kSiteEvent;
    StormEvent buildingsEvent = kBuildingsEvent;
    Consequence consequence = Consequence::minorExternal;
    FosTable fosTable;
    std::optional<double> groundwaterDepth;  // m below the ground, the seasonal high level
    std::optional<double> buildingDistance;  // m to the nearest building foundation
    double topDepth = 0;                     // m from the ground to the top of the storage
    // m, base above the groundwater (CIRIA C753 Chapter 25, Approved Document H)
    double minimumGroundwaterClearance = 1;
    double minimumBuildingDistance = 5;  // m (Approved Document H)
    std::optional<TrialPitSeries> trialPits;
    // The storm routed through the soakaway. Only when `routedCheck` is set does the
    // half-empty check weigh its drain-down from full beside the formula's time, the longer
    // deciding.
    RoutingRequest routing;
    bool routedCheck = false;

    StormEvent event(StormEventKind kind) const;
    void setEvent(StormEventKind kind, StormEvent event);
};

// "Not designed" is a failure: there is no soakaway on show to check. "Exceedance" is not: the
// water that the soakaway cannot hold in a storm rarer than its design is held on the site away
// from buildings.
enum class Verdict { pass, fail, notDesigned, notChecked, exceedance };
// A failure or no design: written in kFailedColour wherever a verdict is shown.
bool verdictFails(Verdict v);
inline constexpr Rgb kFailedColour{200, 0, 0};

// The checks, in the order they are made; the two flood events' last.
enum class CheckKind {
    criticalStorm,
    halfEmpty,
    factorOfSafety,
    groundwater,
    buildingDistance,
    infiltrationRate,
    siteEvent,
    buildingsEvent
};

// How a check came to its verdict where weighing its figures is not the whole story.
enum class CheckCase {
    compared,           // the figures were weighed against each other
    notDesigned,        // the soakaway on show lacks a dimension: `detail` says which
    notGiven,           // an input the check needs was not given
    noStorage,          // the storm needs no storage: the soil takes it as it falls
    noneHolds,          // the storm brings more than the soil takes, whatever the length
    belowFailureDepth,  // the ring reaches below its failure depth
    notRouted,          // routing was asked for and could not be made: `detail` says why
    tenYearsOnly,       // the FSR source has no storm of the event's return period
    outsideSource,      // the source gives no rainfall for the event: `detail` says why
};

inline constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();

// What one check found, in numbers; check_reasons.h words it. A figure the check does not have
// is kNoFigure.
struct CheckItem {
    CheckKind kind;
    Verdict verdict;
    CheckCase found = CheckCase::compared;
    // Critical storm: m long (a ring: m deep); flood events: m3 of storage.
    double needed = kNoFigure;
    // What the soakaway on show has of the need; else the figure weighed against `limit`: the
    // ring's depth, the factor of safety, the design's infiltration rate in m/s.
    double provided = kNoFigure;
    double clearance = kNoFigure;  // m: the base above the groundwater, or to the building
    double time = kNoFigure;       // h from full to half full by the BRE 365 formula
    // h from full to half full routed, when asked for; infinite when not within the days routed.
    double routedTime = kNoFigure;
    // What the figure is held to: the half-empty limit in h, the ring's failure depth, the least
    // factor of safety, the least clearance in m, the lowest trial pit rate in m/s.
    double limit = kNoFigure;
    double minutes = kNoFigure;      // the storm that sizes the soakaway, or needs the most storage
    double base = kNoFigure;         // m below the ground, the base of the soakaway on show
    double groundwater = kNoFigure;  // m below the ground, the seasonal high level
    bool longestGoverns = false;     // that storm is the longest the source gives
    std::string detail{};            // the words of the case: what is missing, why refused
};

// One event against the soakaway on show.
struct EventResult {
    StormEventKind kind;
    StormEvent event{};
    Verdict verdict = Verdict::notChecked;
    CheckCase found = CheckCase::compared;
    std::string detail{};
    std::optional<EventStorage> storage{};  // none when the event could not be worked
    double exceedance = 0;                  // m3 to be held on site away from buildings
};

struct DesignCheck {
    CriticalStormTable table;
    std::optional<double> provided;  // m3 of water the soakaway on show holds
    std::array<EventResult, kStormEventCount> events;
    bool ring = false;       // the ring on show was checked, else the trench
    double drainedArea = 0;  // m2, the impermeable area with the urban creep allowance
    double minimumFos = 0;
    // What the checks were made with, for their words.
    StormDesign design{};
    double urbanCreepPercent = 0;
    FosTable fosTable;
    Consequence consequence = Consequence::minorExternal;
    std::optional<TrialPitSeriesRates> trialPitRates;
    std::optional<RoutingCase> routing;    // when asked for and the storm could be routed
    std::optional<double> halfEmptyHours;  // h, from full, the time the half-empty verdict took
    std::vector<CheckItem> items;

    // Every kind has its item.
    const CheckItem& item(CheckKind kind) const;
    const EventResult& event(StormEventKind kind) const;

    // The surplus of the buildings' event exceeds all the soakaway on show holds: the water
    // that must be kept away from buildings is the larger part, and its route must be shown.
    bool exceedanceBeyondStorage() const;

    // No check failed; one that could not be made for want of its inputs does not fail
    // unless `strict`.
    bool passes(bool strict = false) const;
    std::size_t count(Verdict v) const;
};

// Checks the soakaway on show (the trench, or the ring on the ring page) as the main window
// holds it: that its length (the ring's depth), in full precision, is at least what the storm
// that sizes it needs with the allowances for its width and depth (the ring's diameter), a
// soakaway with a dimension missing or not above 0 being "Not designed"; its own half-empty
// time from full; the factor of safety, the clearances and, when trial-pit tests are given,
// that the design's infiltration rate is not above their lowest; and that it holds what the
// 30- and 100-year events need at every duration the source gives, the latter's surplus being
// an exceedance volume rather than a failure. Where the longest storm the source gives still
// governs, what would pass is "Not checked": a longer storm may need more.
// Throws ConversionError for a design text that is not a number and std::domain_error for an
// input it refuses.
DesignCheck designCheck(const DesignCheckInputs& inputs, const DesignRecord& record);

// The storm of `request` routed through the soakaway on show, whether or not the check takes
// it. Throws as routingCase does, and ConversionError for a design text that is not a number.
RoutingCase routedOnShow(const DesignCheckInputs& inputs, const DesignRecord& record,
                         const RoutingRequest& request);

}  // namespace varnholt

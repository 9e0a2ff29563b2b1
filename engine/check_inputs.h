#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "check_texts.h"
#include "design_check.h"
#include "routing.h"
#include "storm_events.h"

namespace varnholt {

// How an input's text reads.
enum class CheckTextKind {
    choice,           // one of the keys `choose` knows
    number,           // a number the check cannot do without
    numberOrEmpty,    // a number, or empty for one not known or left to the check to choose
    feh99Parameters,  // numbers separated by commas, wanted when FEH99 is the source or given
    kept,             // kept as typed; the trial pits' and the FEH origin's own readers take it
};

// Where an input goes in the check's inputs: a number (figure k of a list), or a choice (false
// for a key that is none of them).
using PutNumber = void (*)(DesignCheckInputs&, std::size_t figure, std::optional<double>);
using ChooseKey = bool (*)(DesignCheckInputs&, std::string_view key);
// Beyond being a number, whether the input takes it.
using TakesNumber = bool (*)(double);

// One input of the design check as the project keeps it and the reader reads it.
struct CheckInput {
    const char* key;   // the project file's, and the name of the box that shows it
    const char* text;  // a new project's
    CheckTextKind kind = CheckTextKind::kept;
    const char* box = "";         // as a refusal names it
    const char* is = "a number";  // what the text must be, as a refusal says it
    std::size_t figures = 1;
    PutNumber put = nullptr;
    ChooseKey choose = nullptr;
    TakesNumber takes = nullptr;
};

namespace check_input {

template <std::size_t Band, std::size_t Of>
constexpr CheckInput minimumFos(const char* key, const char* text) {
    return {key,
            text,
            CheckTextKind::number,
            "Factor of safety table",
            "a number",
            1,
            [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
                in.fosTable.minimum[Band][Of] = *v;
            }};
}

}  // namespace check_input

// Every input of the design check and its trial-pit tests, in the order the project file keeps
// them and the reader reads them (a choice before what depends on it).
inline constexpr auto kCheckInputs = std::to_array<CheckInput>({
    {"source", "fsr", CheckTextKind::choice, "Rainfall source",
     "one of fsr, feh99, feh13, feh22", 1, nullptr,
     [](DesignCheckInputs& in, std::string_view key) {
         const auto kind = rainfallSourceOfKey(key);
         if (kind) in.site.source = *kind;
         return kind.has_value();
     }},
    {"m560", "20", CheckTextKind::number, "M5-60 rainfall", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) { in.site.m560Rainfall = *v; }},
    {"ratio", "0.3", CheckTextKind::number, "Ratio r", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) { in.site.ratio = *v; }},
    {"region", "england", CheckTextKind::choice, "Region", "one of england, scotland", 1, nullptr,
     [](DesignCheckInputs& in, std::string_view key) {
         for (std::size_t r = 0; r < kRegionCount; ++r)
             if (key == regionKey(static_cast<Region>(r))) {
                 in.site.region = static_cast<Region>(r);
                 return true;
             }
         return false;
     }},
    // The six parameters c, d1, d2, d3, e, f; a refusal counts the figures wanted.
    {"feh99", "", CheckTextKind::feh99Parameters, "FEH99 parameters", "", 6,
     [](DesignCheckInputs& in, std::size_t k, std::optional<double> v) {
         Feh99Parameters& p = in.site.feh99;
         double* const figures[] = {&p.c, &p.d1, &p.d2, &p.d3, &p.e, &p.f};
         *figures[k] = *v;
     }},
    {"returnperiod", "10", CheckTextKind::number, "Design return period", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) { in.site.returnPeriod = *v; }},
    {"allowance", "0", CheckTextKind::number, "Climate change allowance", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.site.allowancePercent = *v;
     }},
    {"creep", "0", CheckTextKind::number, "Urban creep allowance", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.site.urbanCreepPercent = *v;
     }},
    {"siteperiod", "30", CheckTextKind::number, "No flooding on site", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.siteEvent.returnPeriod = *v;
     }},
    {"siteallowance", "40", CheckTextKind::number, "No flooding on site", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.siteEvent.allowancePercent = *v;
     }},
    {"buildingsperiod", "100", CheckTextKind::number, "No flooding of buildings", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.buildingsEvent.returnPeriod = *v;
     }},
    {"buildingsallowance", "40", CheckTextKind::number, "No flooding of buildings", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.buildingsEvent.allowancePercent = *v;
     }},
    {"consequence", "minor", CheckTextKind::choice, "Consequence of failure",
     "one of none, minor, buildings", 1, nullptr,
     [](DesignCheckInputs& in, std::string_view key) {
         for (std::size_t c = 0; c < kConsequenceCount; ++c)
             if (key == consequenceKey(static_cast<Consequence>(c))) {
                 in.consequence = static_cast<Consequence>(c);
                 return true;
             }
         return false;
     }},
    // Empty: not known.
    {"groundwater", "", CheckTextKind::numberOrEmpty, "Depth to the groundwater", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) { in.groundwaterDepth = v; }},
    {"topdepth", "0", CheckTextKind::number, "Depth to the top of the soakaway", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) { in.topDepth = *v; }},
    // Empty: not known.
    {"building", "", CheckTextKind::numberOrEmpty, "Distance to the nearest building", "a number",
     1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) { in.buildingDistance = v; }},
    {"leastgroundwater", "1", CheckTextKind::number, "Least height above the groundwater",
     "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.minimumGroundwaterClearance = *v;
     }},
    {"leastbuilding", "5", CheckTextKind::number, "Least distance from a building", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.minimumBuildingDistance = *v;
     }},
    {"smallarea", "100", CheckTextKind::number, "Factor of safety table area", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.fosTable.smallAreaBelow = *v;
     }},
    {"largearea", "1000", CheckTextKind::number, "Factor of safety table area", "a number", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.fosTable.largestArea = *v;
     }},
    // Band by band (under the small area, up to the largest, beyond), by consequence within a
    // band.
    check_input::minimumFos<0, 0>("minimumfos11", "1.5"),
    check_input::minimumFos<0, 1>("minimumfos12", "2"),
    check_input::minimumFos<0, 2>("minimumfos13", "10"),
    check_input::minimumFos<1, 0>("minimumfos21", "1.5"),
    check_input::minimumFos<1, 1>("minimumfos22", "3"),
    check_input::minimumFos<1, 2>("minimumfos23", "10"),
    check_input::minimumFos<2, 0>("minimumfos31", "1.5"),
    check_input::minimumFos<2, 1>("minimumfos32", "5"),
    check_input::minimumFos<2, 2>("minimumfos33", "10"),
    // The trial pit and its tests, as their own window takes them; pitgravel 1/0.
    {"pitlength", ""},
    {"pitwidth", ""},
    {"pitgravel", "0"},
    {"pitvoidratio", "0.3"},
    {"testdepth1", ""},
    {"testtime1", ""},
    {"testdepth2", ""},
    {"testtime2", ""},
    {"testdepth3", ""},
    {"testtime3", ""},
    // Where the FEH99 parameters came from, for the record: the file and its group; empty when
    // typed. (The depth tables keep their own.)
    {"feh99origin", ""},
    // The grid reference and area in km2 the file gives for those parameters; empty when it
    // gives none.
    {"feh99gridref", ""},
    {"feh99area", ""},
    // The storm the Routing page routes.
    {"routeevent", "design", CheckTextKind::choice, "Routed event",
     "one of design, site, buildings", 1, nullptr,
     [](DesignCheckInputs& in, std::string_view key) {
         for (std::size_t k = 0; k < kStormEventCount; ++k)
             if (key == stormEventKey(static_cast<StormEventKind>(k))) {
                 in.routing.event = static_cast<StormEventKind>(k);
                 return true;
             }
         return false;
     }},
    // Empty: the event's critical storm. Whether the source gives a storm so long is the
    // routing's to say: the check goes on.
    {"routeduration", "", CheckTextKind::numberOrEmpty, "Routed storm",
     "a duration of the storm table in minutes, or empty for the duration that needs the most "
     "storage",
     1, [](DesignCheckInputs& in, std::size_t, std::optional<double> v) { in.routing.minutes = v; },
     nullptr, [](double minutes) { return minutes > 0 && std::isfinite(minutes); }},
    {"routearea", "level", CheckTextKind::choice, "Wetted area", "one of level, half-depth", 1,
     nullptr,
     [](DesignCheckInputs& in, std::string_view key) {
         const auto area = wettedAreaOf(key);
         if (area) in.routing.area = *area;
         return area.has_value();
     }},
    // In s; empty for a chosen one.
    {"routestep", "", CheckTextKind::numberOrEmpty, "Routing step",
     "a number of seconds from 1 to 60, or empty for a chosen step", 1,
     [](DesignCheckInputs& in, std::size_t, std::optional<double> v) {
         in.routing.step = v.value_or(0);
     },
     nullptr, [](double s) { return s != 0 && routingStepTaken(s); }},
    {"routedcheck", "0", CheckTextKind::choice, "Use the routed half-empty time in the check",
     "0 or 1", 1, nullptr,
     [](DesignCheckInputs& in, std::string_view key) {
         if (key != "0" && key != "1") return false;
         in.routedCheck = key == "1";
         return true;
     }},
});

// The input kept under `key`, or null.
const CheckInput* checkInputOf(std::string_view key);

// The choices the texts make, over the defaults; a text that is none of its choices leaves
// the default, for a window to show while the reader says what is wrong with it.
DesignCheckInputs choicesOf(const CheckTexts& texts);
inline bool isCheckTextKey(std::string_view key) {
    return checkInputOf(key) != nullptr;
}

}  // namespace varnholt

#include "plausible_values.h"

#include <array>
#include <cmath>

#include "number_text.h"

namespace varnholt {

namespace {

struct FieldRange {
    Field field;
    PlausibleRange range;
};

// A trench or ring is never built deeper than 100 m nor longer than 10 km; a roof or paving
// never drains 100 ha into one soakaway; no storm brings 1 m of rain or lasts a month; soils
// below 1E-9 m/s do not drain at all, and above 1 m/s are no soil.
constexpr std::array<FieldRange, 18> kRanges = {{
    {Field::txtarea, {0.01, 1e6, true, "impermeable area", "m2"}},
    {Field::txtrain, {0.0001, 1, true, "rainfall depth", "m"}},
    {Field::txtsinf, {1e-9, 1, true, "soil infiltration rate", "m/s"}},
    {Field::txtsdur, {1, 43200, true, "storm duration", "min"}},
    {Field::txtlength, {0.01, 10000, true, "trench length", "m"}},
    {Field::txtdepth, {0.01, 100, true, "trench depth", "m"}},
    {Field::lblwid, {0.01, 10000, true, "trench width", "m"}},
    // The runoff coefficient dialog refuses what lies outside 0 to 1 with its own message.
    {Field::txtVRC, {0.0001, 1000, true, "runoff coefficient", ""}},
    // An option of 0 is none at all: a factor, a fill or a limit of nothing divides by zero or
    // fails every design, and a project opened with one reads it as the default instead.
    {Field::txtFOS, {1, 1000, false, "factor of safety", ""}},
    {Field::txtVR, {0.01, 1, false, "void ratio", ""}},
    {Field::txtoverflow, {0.01, 100, true, "overflow", "%"}},
    {Field::txthalfempty, {0.01, 10000, false, "half-empty limit", "h"}},
    {Field::txtringfail, {0.01, 1000, false, "ring failure depth", "m"}},
    {Field::txtringmargin, {0.01, 1000, true, "ring surround margin", "m"}},
    // A crate unit is a product: no unit is made smaller than 0.1 m or larger than 5 m, nor
    // with voids below half its volume or a solid face of nothing.
    {Field::txtcratelength, {0.1, 5, false, "crate unit length", "m"}},
    {Field::txtcratewidth, {0.1, 5, false, "crate unit width", "m"}},
    {Field::txtcrateheight, {0.1, 5, false, "crate unit height", "m"}},
    {Field::txtcratevr, {0.5, 0.99, false, "crates' void ratio", ""}},
}};

std::string withUnit(double v, const char* unit) {
    const std::string figure = generalText(v);
    return *unit ? figure + " " + unit : figure;
}

struct Verdict {
    PlausibleRange range;
    bool refused;
};

std::optional<Verdict> judge(Field f, std::string_view text) {
    const std::optional<PlausibleRange> range = plausibleRange(f);
    if (!range) return std::nullopt;
    const std::optional<double> v = tryParseNumber(text);
    if (!v) return std::nullopt;
    if (*v == 0 && range->zeroAllowed) return Verdict{*range, false};
    // Written so that a value that is not a number is refused.
    const bool within = *v >= range->least && *v <= range->most;
    return Verdict{*range, !within};
}

}  // namespace

std::optional<PlausibleRange> plausibleRange(Field f) {
    for (const FieldRange& r : kRanges)
        if (r.field == f) return r.range;
    return std::nullopt;
}

std::optional<std::string> implausibleReason(Field f, std::string_view text) {
    const std::optional<Verdict> v = judge(f, text);
    if (!v || !v->refused) return std::nullopt;
    const PlausibleRange& r = v->range;
    return std::string("is not a plausible ") + r.what + ": it must lie from " +
           generalText(r.least) + " to " + withUnit(r.most, r.unit) +
           (r.zeroAllowed ? ", or be 0." : ".");
}

std::optional<std::string> implausibleValue(Field f, std::string_view text) {
    const std::optional<std::string> reason = implausibleReason(f, text);
    if (!reason) return std::nullopt;
    return "'" + std::string(text) + "' " + *reason;
}

std::optional<std::string> implausibleValueHint(Field f, std::string_view text, bool aboveOnly) {
    const std::optional<Verdict> v = judge(f, text);
    if (!v || !v->refused) return std::nullopt;
    const PlausibleRange& r = v->range;
    if (aboveOnly && *tryParseNumber(text) < r.least) return std::nullopt;
    return "A plausible " + std::string(r.what) + " lies from " + generalText(r.least) + " to " +
           withUnit(r.most, r.unit) + (r.zeroAllowed ? " (or is 0)." : ".");
}

}  // namespace varnholt

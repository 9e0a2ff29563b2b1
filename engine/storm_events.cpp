/*
 * Names the three storm kinds for screens and for keys, and works out, for each storm duration of
 * the site, the storage a soakaway needs. That storage is the runoff of the trench's effective
 * area, grown by urban creep and the overflow factor, less what soaks away during the storm. The
 * duration that needs the most is the critical row, and its figure is the event's.
 */
#include "storm_events.h"

#include <algorithm>

namespace varnholt {

const char* stormEventName(StormEventKind kind) {
    switch (kind) {
        case StormEventKind::design:
            return "Design (BRE 365 sizing)";
        case StormEventKind::site:
            return "No flooding on site";
        case StormEventKind::buildings:
            return "No flooding of buildings";
    }
    return "";
}

const char* stormEventKey(StormEventKind kind) {
    switch (kind) {
        case StormEventKind::design:
            return "design";
        case StormEventKind::site:
            return "site";
        case StormEventKind::buildings:
            return "buildings";
    }
    return "";
}

EventStorage eventStorage(const StormSite& site, const StormDesign& design,
                          const SoakawayStore& store) {
    EventStorage out{};
    // The trench's and the ring's loads share the area and the overflow.
    const double runoffArea = design.trench.effectiveArea * (1 + site.urbanCreepPercent / 100) *
                              design.trench.overflowFactor;
    for (double minutes : stormDurations(site)) {
        const StormRainfall rain = stormRainfall(site, minutes);
        EventRow& row = out.rows.emplace_back();
        row.minutes = rain.minutes;
        row.depth = rain.depth;
        row.extrapolated = rain.extrapolated;
        // Area in m2 times depth in m gives m3: 100 m2 with 10 % creep and an overflow factor of
        // 1, over 0.02 m, is 2.2 m3.
        row.inflow = runoffArea * rain.depth;
        row.soaked = store.soakRate * rain.minutes * 60;
        row.needed = std::max(0.0, row.inflow - row.soaked);
        // The test is strictly greater, so a tie keeps the shorter, earlier duration; the first
        // row only compares with itself.
        if (row.needed > out.rows[out.critical].needed) out.critical = out.rows.size() - 1;
    }
    out.needed = out.rows[out.critical].needed;
    return out;
}

}  // namespace varnholt

#include "routing_text.h"

#include <cmath>

#include "number_text.h"

namespace varnholt {

namespace {
// What a soakaway holds is written rounded down; water that must be held, or spills, up.
std::string heldVolume(double m3) {
    return displayText(m3, 2) + " m3";
}

// A difference that cuts to 0.00 is written without a sign: it is neither more nor less.
std::string signedVolume(double m3) {
    const std::string text = displayText(std::fabs(m3), 2) + " m3";
    if (std::fabs(m3) < 0.01) return text;  // cut to 0.00
    return (m3 < 0 ? "-" : "+") + text;
}

std::string hours(const std::optional<double>& h) {
    return h ? roundedUpText(*h) + " h" : notWithinRouting();
}
}  // namespace

std::string routedVolumeText(double m3) {
    // A spill of a few drops is the stepping's rounding, not water.
    return roundedUpText(m3 < kRoutingNoise ? 0.0 : m3) + " m3";
}

std::string notWithinRouting() {
    return "not within the " + plainText(kMostRoutingSeconds / 86400) + " days routed";
}

std::vector<RoutingLine> routingLines(const RoutingCase& c) {
    const RoutingSample& peak = c.peak();
    const double difference = c.difference();
    std::string storm = plainText(c.storm.minutes) + " min, " +
                        displayText(c.storm.depth * 1000, 1) + " mm" +
                        (c.storm.extrapolated ? "*" : "");
    storm += c.critical ? std::string(" (the duration that needs the most storage of the ") +
                              (c.ring ? "ring" : "trench") + " on show)"
                        : " (chosen)";
    return {
        {"Event", std::string(stormEventName(c.request.event)) + ": " +
                      plainText(c.event.returnPeriod) + " years, " +
                      plainText(c.event.allowancePercent) + " % allowance"},
        {"Storm", storm},
        {"Profile", stormProfileName(c.request.profile)},
        {"Wetted area", wettedAreaPlace(c.request.area)},
        {"Step", plainText(c.result.step) + " s"},
        {"Full level",
         displayText(c.soakaway.fullDepth) + " m, holding " + heldVolume(c.store.storage)},
        {"Peak level",
         displayText(peak.level) + " m at " + plainText(std::round(peak.seconds / 60)) + " min"},
        {"Peak storage, routed", heldVolume(peak.stored)},
        {"Storage by the BRE 365 balance", routedVolumeText(c.storm.needed)},
        // Capped at full, the routed peak is the soakaway's size, and a difference from the
        // balance would read as routing needing less while it spills.
        {"Routed less balance", c.overflowed()
                                    ? "full; overflow " + routedVolumeText(c.result.overflow)
                                    : signedVolume(difference)},
        {"Overflow", routedVolumeText(c.result.overflow)},
        {"Half empty from full, routed", hours(c.halfEmptyFromFullHours())},
        {"Half-empty time by the formula", hours(c.formulaHalfEmpty) + ", from full"},
        // How this storm drains: what the half-empty check weighs is the time from full.
        {"Half empty after the routed peak", hours(c.halfEmptyHours()) + " (information only)"},
        {"Empty after the routed peak", hours(c.emptyHours()) + " (information only)"},
    };
}

}  // namespace varnholt

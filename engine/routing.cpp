/*
 * Turns a soakaway's size and a storm into a stepped record of inflow, storage, soakage and spill,
 * and reads the drain times off that record. route() checks its inputs, then each step adds the
 * step's share of the rain, takes out what soakingRate gives at the level at the step's start, and
 * spills what rises above capacity. After the loop it reads the half-empty and empty times from
 * the samples that follow the peak. halfEmptyFromFull drains the same soakaway from full with no
 * inflow, at the same rate.
 */
#include "routing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace varnholt {

const char* stormProfileName(StormProfile) {
    return "uniform";
}

const char* stormProfileKey(StormProfile) {
    return "uniform";
}

// Only "uniform" yields a profile; "summer" and "winter" get the reason they are not built, and
// any other key gets a message naming the one that exists.
ProfileChoice stormProfileOf(std::string_view key) {
    if (key == "uniform") return {StormProfile::uniform, ""};
    if (key == "summer" || key == "winter")
        return {std::nullopt, "The FSR " +
                                  std::string(key == "summer" ? "50 % summer" : "75 % winter") +
                                  " profile is not built: no published table of it could be "
                                  "cited. Only the uniform profile is."};
    return {std::nullopt,
            "No storm profile is called \"" + std::string(key) + "\"; there is \"uniform\"."};
}

// The uniform share equals the elapsed fraction, so each step's rain is proportional to its
// length; the clamp gives a step that runs past the storm's end only the rest.
double stormShare(StormProfile, double fraction) {
    return std::clamp(fraction, 0.0, 1.0);
}

bool routingStepTaken(double step) {
    return step == 0 || (step >= kLeastRoutingStep && step <= kMostRoutingStep);
}

const char* wettedAreaName(WettedArea area) {
    return area == WettedArea::atLevel ? "wetted area at the water level"
                                       : "wetted area at half depth (BRE 365)";
}

const char* wettedAreaPlace(WettedArea area) {
    return area == WettedArea::atLevel ? "at the water level" : "at half depth (BRE 365)";
}

const char* wettedAreaKey(WettedArea area) {
    return area == WettedArea::atLevel ? "level" : "half-depth";
}

std::optional<WettedArea> wettedAreaOf(std::string_view key) {
    if (key == "level") return WettedArea::atLevel;
    if (key == "half-depth" || key == "halfdepth") return WettedArea::halfDepth;
    return std::nullopt;
}

// Per metre of level the trench holds length × width × voids and wets its perimeter 2 × (length +
// width).
RoutedSoakaway routedTrench(const TrenchLoad& load, double length, double width, double depth) {
    return {length * width * load.voidRatio, depth, 2 * (length + width),
            load.base ? length * width : 0.0, load.infiltration};
}

namespace {
bool positive(double v) {
    return v > 0 && std::isfinite(v);
}

void checkSoakaway(const RoutedSoakaway& s) {
    if (!positive(s.freePerDepth) || !positive(s.fullDepth) || !positive(s.sidePerDepth) ||
        !(s.base >= 0 && std::isfinite(s.base)) || !positive(s.infiltration))
        throw std::domain_error("The soakaway to route needs a size and an infiltration rate.");
}

void checkStep(double step) {
    if (!routingStepTaken(step))
        throw std::domain_error(
            "The routing step must be 0 s (chosen) or lie between 1 s and 60 s.");
}

// m3/s soaking away at the start of a step: BRE 365's faces, the sides to half the full depth
// for as long as there is water, or the faces wetted at the level.
double soakingRate(const RoutedSoakaway& s, WettedArea area, double stored, bool inflowing) {
    // At half depth the rate is fixed by the full depth, not the level, and stops only when
    // nothing is stored and no rain is coming in.
    if (area == WettedArea::halfDepth)
        return stored > 0 || inflowing
                   ? s.infiltration * (s.sidePerDepth * s.fullDepth / 2 + s.base)
                   : 0.0;
    // Here the wetted side follows the current level, stored / freePerDepth, so with no base an
    // empty soakaway soaks nothing.
    return s.infiltration * (s.sidePerDepth * (stored / s.freePerDepth) + s.base);
}

void checkInputs(const RoutedSoakaway& s, const RoutingInputs& in) {
    checkSoakaway(s);
    if (!positive(in.runoffArea) || !(in.rainfall >= 0 && std::isfinite(in.rainfall)) ||
        !positive(in.stormMinutes))
        throw std::domain_error("The storm to route needs an area, a rainfall and a duration.");
    checkStep(in.step);
}
}  // namespace

RoutingResult route(const RoutedSoakaway& s, const RoutingInputs& in) {
    checkInputs(s, in);
    const double stormSeconds = in.stormMinutes * 60;
    RoutingResult r{};
    // A chosen step is a sixtieth of the storm, at most a minute: a 30 min storm gives 1800 / 60 =
    // 30 s, and a 2 h storm gives 60 s.
    r.step = in.step > 0 ? in.step : std::min(60.0, stormSeconds / 60);
    const double capacity = s.capacity();
    const double stormWater = in.runoffArea * in.rainfall;

    RoutingSample now{};
    const auto steps = static_cast<std::size_t>(std::ceil(kMostRoutingSeconds / r.step));
    // Grown step by step, a week's samples were copied over and over, which took most of the
    // time. A very fine step grows past this as before.
    r.samples.reserve(std::min<std::size_t>(steps + 1, std::size_t{1} << 17));
    r.samples.push_back(now);
    for (std::size_t k = 1; k <= steps; ++k) {
        const double start = now.seconds;
        const double end = std::min(static_cast<double>(k) * r.step, kMostRoutingSeconds);
        const double dt = end - start;
        // With a 60 s step and a 1.5 min storm, the step from 60 s to 120 s takes share(1) −
        // share(2/3), which is a third of the water.
        const double in_ = start < stormSeconds
                               ? stormWater * (stormShare(in.profile, end / stormSeconds) -
                                               stormShare(in.profile, start / stormSeconds))
                               : 0.0;
        const double rate = soakingRate(s, in.area, now.stored, in_ > 0);
        // Capping the soakage at the water present keeps storage from going below 0.
        const double out = std::min(now.stored + in_, rate * dt);
        double stored = now.stored + in_ - out;
        double spilt = 0;
        if (stored > capacity) {
            spilt = stored - capacity;
            stored = capacity;
        }
        now = {end,
               stored / s.freePerDepth,
               stored,
               now.inflow + in_,
               now.infiltrated + out,
               now.overflow + spilt};
        r.samples.push_back(now);
        // Only a strictly higher storage moves the peak, so among equal maxima the first is kept.
        if (now.stored > r.samples[r.peak].stored) r.peak = r.samples.size() - 1;
        // Stopping also needs the storm to have ended, so a dry early step does not end the run.
        if (end >= stormSeconds && now.level < kEmptyLevel) break;
    }
    r.overflow = now.overflow;
    const RoutingSample& peak = r.samples[r.peak];
    // Both times count from the peak, and each stays empty if no sample meets it within the seven
    // days.
    for (std::size_t k = r.peak; k < r.samples.size(); ++k) {
        const RoutingSample& at = r.samples[k];
        if (!r.halfEmptySeconds && at.stored <= peak.stored / 2)
            r.halfEmptySeconds = at.seconds - peak.seconds;
        if (!r.emptySeconds && at.level < kEmptyLevel && at.seconds >= stormSeconds)
            r.emptySeconds = at.seconds - peak.seconds;
    }
    return r;
}

std::optional<double> halfEmptyFromFull(const RoutedSoakaway& s, WettedArea area, double step) {
    checkSoakaway(s);
    checkStep(step);
    if (step == 0) step = 60;
    const double full = s.capacity();
    double stored = full, seconds = 0;
    while (seconds < kMostRoutingSeconds) {
        const double dt = std::min(step, kMostRoutingSeconds - seconds);
        stored -= std::min(stored, soakingRate(s, area, stored, false) * dt);
        seconds += dt;
        // The time is read at the end of the step that crosses half, so it can run up to one step
        // past the exact time.
        if (stored <= full / 2) return seconds;
    }
    return std::nullopt;
}

}  // namespace varnholt

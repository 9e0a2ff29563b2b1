/*
 * Names the rainfall sources by key and display name, gives the FEH99 depth from its six
 * parameters, and checks and reads FEH13/FEH22 depth tables. checkDepthTable throws
 * std::domain_error for a malformed table, naming the figure at fault. tableDepth expects a table
 * that has passed that check: it reads the ends of both axes, needs them rising for its search and
 * positive for its logarithms. It brackets each axis with bracketOf and blends with logBetween,
 * first along two rows, then between them.
 */
#include "rainfall_source.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "number_text.h"

namespace varnholt {

namespace {
// Indexed by the enum's underlying value, so their order must follow fsr, feh99, feh13, feh22.
constexpr std::array<const char*, kRainfallSourceCount> kKeys = {"fsr", "feh99", "feh13", "feh22"};
constexpr std::array<const char*, kRainfallSourceCount> kNames = {"FSR", "FEH99", "FEH13", "FEH22"};

// The Gumbel reduced variate of a return period.
double reducedVariate(double years) {
    // Needs years above 1, which feh99Depth checks first. For T = 100: 1 - 1/T = 0.99, -ln 0.99 =
    // 0.01005, and -ln of that = 4.600. T = 2 gives 0.3665.
    return -std::log(-std::log(1 - 1 / years));
}

// A figure as the messages name it: plain as it is written, an exponent only for a figure far
// outside any table's, which would otherwise fill the message with hundreds of digits.
std::string figureText(double value) {
    return generalText(value);
}

std::string hoursText(double hours) {
    return figureText(hours) + (hours == 1 ? " hour" : " hours");
}

std::string yearsText(double years) {
    return figureText(years) + (years == 1 ? " year" : " years");
}

// Where x lies among the rising values: the index of the pair around it and the weight of the
// upper one, straight in ln x. A value within rounding of an end is taken at the end.
struct Bracket {
    std::size_t lower;
    double weight;
};

std::optional<Bracket> bracketOf(const std::vector<double>& v, double x) {
    // The slack is relative, so a figure off by rounding at either end still counts as inside. It
    // assumes positive values, as a checked table's are. The negated test below also refuses NaN,
    // which fails every comparison.
    const double slack = 1e-9;
    if (!(x >= v.front() * (1 - slack) && x <= v.back() * (1 + slack))) return std::nullopt;
    x = std::clamp(x, v.front(), v.back());
    std::size_t upper =
        static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), x) - v.begin());
    // lower_bound returns the first value not below x, so 0 means x is the first value itself. A
    // value equal to a later entry k gives lower k-1 with weight 1.
    if (upper == 0) return Bracket{0, 0};
    const std::size_t lower = upper - 1;
    // Example: v = {1, 2, 6}, x = 3: upper is 2, lower is 1, and the weight is (ln 3 - ln 2) / (ln
    // 6 - ln 2) = 0.405 / 1.099 = 0.369.
    const double w = (std::log(x) - std::log(v[lower])) / (std::log(v[upper]) - std::log(v[lower]));
    return Bracket{lower, w};
}

double logBetween(double a, double b, double weight) {
    if (weight == 0) return a;
    if (weight == 1) return b;
    // Straight in ln between a and b: a = 10, b = 40 and weight 0.5 give exp(ln 10 + 0.5 ln 4) =
    // 20.
    return std::exp(std::log(a) + (std::log(b) - std::log(a)) * weight);
}
}  // namespace

const char* rainfallSourceKey(RainfallSourceKind kind) {
    return kKeys[static_cast<std::size_t>(kind)];
}

std::optional<RainfallSourceKind> rainfallSourceOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kRainfallSourceCount; ++i)
        if (key == kKeys[i]) return static_cast<RainfallSourceKind>(i);
    return std::nullopt;
}

const char* rainfallSourceName(RainfallSourceKind kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

SourceDepth feh99Depth(const Feh99Parameters& p, double hours, double years) {
    if (!(hours > 0 && std::isfinite(hours)))
        throw std::domain_error("A storm duration must be above 0 hours.");
    if (!(years > 1 && std::isfinite(years)))
        throw std::domain_error("A return period must be above 1 year.");
    const double y = reducedVariate(years);
    const double ln12 = std::log(12.0), ln48 = std::log(48.0), lnD = std::log(hours);
    // The first segment's ln R at a given ln D. It is also evaluated at ln 12, so the later
    // segments start where it ends.
    const auto first = [&](double lnd) { return (p.c * y + p.d1) * lnd + p.e * y + p.f; };
    double lnR;
    if (hours <= 12) {
        lnR = first(lnD);
    } else {
        const double at12 = first(ln12);
        if (hours <= 48) {
            // Example: 24 hours adds (c.y + d2) times (ln 24 - ln 12 = 0.693) to ln R at 12 hours.
            lnR = at12 + (p.c * y + p.d2) * (lnD - ln12);
        } else {
            // Past 48 hours the second segment is carried to its end at 48 before the third slope
            // applies, keeping the curve unbroken at both joins.
            const double at48 = at12 + (p.c * y + p.d2) * (ln48 - ln12);
            lnR = at48 + (p.c * y + p.d3) * (lnD - ln48);
        }
    }
    return {std::exp(lnR), hours < 1};
}

void checkDepthTable(const DepthTable& t, DepthBounds bounds) {
    const auto refuse = [](const std::string& why) { throw std::domain_error(why); };
    // With bounds ignored, only the three plausibility limits are skipped; every other check
    // stands.
    const bool bounded = bounds == DepthBounds::checked;
    const std::size_t periods = t.returnPeriods.size(), durations = t.durations.size();
    if (periods < 2 || durations < 2)
        refuse("a depth table needs at least two return periods and two durations; this one has " +
               std::to_string(periods) + " and " + std::to_string(durations));
    if (periods > kMostDepthTableReturnPeriods || durations > kMostDepthTableDurations)
        refuse("a depth table may have at most " + std::to_string(kMostDepthTableDurations) +
               " durations and " + std::to_string(kMostDepthTableReturnPeriods) +
               " return periods");
    for (double y : t.returnPeriods) {
        if (!(y > 1 && std::isfinite(y)))
            refuse("the return period " + figureText(y) + " is not above 1 year");
        if (bounded && y > kMostReturnPeriod)
            refuse("the return period " + yearsText(y) +
                   " is not plausible: return periods above " + yearsText(kMostReturnPeriod) +
                   " are refused");
    }
    for (double d : t.durations) {
        if (!(d > 0 && std::isfinite(d)))
            refuse("the duration " + figureText(d) + " is not above 0 hours");
        if (bounded && d > kMostTableDuration)
            refuse("the duration " + hoursText(d) + " is not plausible: durations above " +
                   hoursText(kMostTableDuration) + " (a year) are refused");
    }
    // The first that does not rise is named, so that a figure typed twice can be found.
    const auto rise = [&](const std::vector<double>& v, const char* what,
                          std::string (*text)(double)) {
        // greater_equal finds the first pair that does not strictly rise, so a repeated figure is
        // refused. {2, 5, 5, 10} stops at the first 5 and says "5 years follows 5 years".
        const auto at = std::adjacent_find(v.begin(), v.end(), std::greater_equal<>());
        if (at != v.end())
            refuse(std::string("the ") + what + " must rise from one to the next; " + text(at[1]) +
                   " follows " + text(at[0]));
    };
    rise(t.returnPeriods, "return periods", yearsText);
    rise(t.durations, "durations", hoursText);
    // Rows are counted before the loop indexes them, and each row's length is checked before its
    // cells are read, so the neighbour checks stay in bounds.
    if (t.depths.size() != durations)
        refuse(std::to_string(t.depths.size()) + " rows of depths for " +
               std::to_string(durations) + " durations");
    for (std::size_t i = 0; i < durations; ++i) {
        const std::vector<double>& row = t.depths[i];
        if (row.size() != periods)
            refuse(std::to_string(row.size()) + " depths for " + hoursText(t.durations[i]) +
                   ", for " + std::to_string(periods) + " return periods");
        for (std::size_t j = 0; j < periods; ++j) {
            const double r = row[j];
            // Worded only for a refusal: the table is checked for every storm taken from it.
            const auto at = [&] {
                return " mm for " + hoursText(t.durations[i]) + " at " +
                       yearsText(t.returnPeriods[j]);
            };
            if (!(r > 0 && std::isfinite(r)))
                refuse("the depth " + figureText(r) + at() + " is not above 0");
            // Before its neighbours are weighed against it, so that the slip itself is named.
            if (bounded && r > kMostTableDepth)
                refuse("the depth " + figureText(r) + at() +
                       " is not a plausible rainfall: depths above " + figureText(kMostTableDepth) +
                       " mm are refused");
            // A rarer storm is never lighter, nor a longer one of the same rarity.
            if (j > 0 && r < row[j - 1])
                refuse("the depth " + figureText(r) + at() + " is less than " +
                       figureText(row[j - 1]) + " mm at " + yearsText(t.returnPeriods[j - 1]) +
                       ": depths must not fall as the return period rises");
            if (i > 0 && r < t.depths[i - 1][j])
                refuse("the depth " + figureText(r) + at() + " is less than " +
                       figureText(t.depths[i - 1][j]) + " mm for " + hoursText(t.durations[i - 1]) +
                       ": depths must not fall as the duration lengthens");
        }
    }
}

double tableDepth(const DepthTable& t, double hours, double years) {
    const auto d = bracketOf(t.durations, hours);
    if (!d)
        throw std::domain_error("the table holds durations " + figureText(t.durations.front()) +
                                " to " + hoursText(t.durations.back()) + "; " + hoursText(hours) +
                                " is outside it");
    const auto y = bracketOf(t.returnPeriods, years);
    if (!y)
        throw std::domain_error(
            "the table holds return periods " + figureText(t.returnPeriods.front()) + " to " +
            yearsText(t.returnPeriods.back()) + "; " + yearsText(years) + " is outside it");
    const auto along = [&](std::size_t row) {
        const std::vector<double>& r = t.depths[row];
        const std::size_t upper = std::min(y->lower + 1, r.size() - 1);
        return logBetween(r[y->lower], r[upper], y->weight);
    };
    const std::size_t upperRow = std::min(d->lower + 1, t.depths.size() - 1);
    // Then blended between the two rows by the duration weight. Example: durations {1, 4} at 2
    // hours give a weight of ln 2 / ln 4 = 0.5, and row depths of 20 and 45 give exp(ln 20 + 0.5
    // ln 2.25) = 30 mm.
    return logBetween(along(d->lower), along(upperRow), d->weight);
}

}  // namespace varnholt

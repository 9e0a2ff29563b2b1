/*
 * Builds a RoutingCase for the soakaway on show. It refuses a soakaway that is not designed, fills
 * in the balance's store and the formula's half-empty time, picks the storm row from the event's
 * storage table, routes that storm, and then times the drain from full. The hour accessors convert
 * the stored seconds and keep "none" as none.
 */
#include "routing_case.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "number_text.h"

namespace varnholt {

std::optional<double> RoutingCase::halfEmptyHours() const {
    if (!result.halfEmptySeconds) return std::nullopt;
    return *result.halfEmptySeconds / 3600;
}

std::optional<double> RoutingCase::emptyHours() const {
    if (!result.emptySeconds) return std::nullopt;
    return *result.emptySeconds / 3600;
}

std::optional<double> RoutingCase::halfEmptyFromFullHours() const {
    if (!halfEmptyFromFullSeconds) return std::nullopt;
    return *halfEmptyFromFullSeconds / 3600;
}

namespace {
// Durations must match a row exactly. The error message lists every duration the table holds,
// joined with commas.
std::size_t durationIndex(const EventStorage& storage, double minutes) {
    for (std::size_t i = 0; i < storage.rows.size(); ++i)
        if (storage.rows[i].minutes == minutes) return i;
    std::string held;
    for (const EventRow& row : storage.rows)
        held += (held.empty() ? "" : ", ") + plainText(row.minutes);
    throw std::domain_error("The storm table holds no " + plainText(minutes) +
                            " min storm; it holds " + held + " min.");
}
}  // namespace

RoutingCase routingCase(const StormSite& site, const StormEvent& event, const StormDesign& d,
                        const SoakawayOnShow& onShow, const RoutingRequest& request) {
    // A soakaway that is not designed always has a non-empty missing text, so why[0] exists and is
    // capitalised to start the sentence.
    if (!onShow.designed()) {
        std::string why = onShow.missing;
        why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
        throw std::domain_error(why + ", so there is nothing to route a storm through.");
    }
    RoutingCase c;
    c.request = request;
    c.ring = onShow.ring;
    c.event = event;
    c.store = storeOf(onShow, d);
    c.formulaHalfEmpty = halfEmptyHoursOf(onShow, d);
    c.soakaway = onShow.ring ? routedRing(d.ring, d.ringRadius, onShow.size)
                             : routedTrench(d.trench, onShow.size, d.trenchWidth, d.trenchDepth);

    // The site copy takes the event's return period and allowance, so the storage table and the
    // creep used below are those of this event.
    StormSite at = site;
    at.returnPeriod = event.returnPeriod;
    at.allowancePercent = event.allowancePercent;
    const EventStorage storage = eventStorage(at, d, c.store);
    c.critical = !request.minutes;
    c.storm =
        storage.rows[c.critical ? storage.critical : durationIndex(storage, *request.minutes)];

    // Runoff area is the effective area × (1 + creep / 100) × overflow factor; for example, 100 m2
    // with 10 % creep and a factor of 0.9 gives 99 m2.
    RoutingInputs in;
    // The area whose rain the events take: the effective area with the urban creep, less the
    // share sent to the overflow.
    in.runoffArea =
        d.trench.effectiveArea * (1 + at.urbanCreepPercent / 100) * d.trench.overflowFactor;
    in.rainfall = c.storm.depth;
    in.stormMinutes = c.storm.minutes;
    in.profile = request.profile;
    in.area = request.area;
    in.step = request.step;
    c.result = route(c.soakaway, in);
    // Passing route()'s resolved step, never 0, makes the drain from full step exactly as the
    // storm did.
    c.halfEmptyFromFullSeconds = halfEmptyFromFull(c.soakaway, request.area, c.result.step);
    return c;
}

}  // namespace varnholt

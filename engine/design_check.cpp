/*
 * Runs the soakaway design check. designCheck first checks the inputs and derives the storm design
 * and critical storm table from the record. It then appends one CheckItem per check in a fixed
 * order: critical storm, half-empty, factor of safety, groundwater, building distance and
 * infiltration rate. checkEvents then adds the site and buildings event items and fills all three
 * EventResults. The design event's verdict is read back from the critical storm and half-empty
 * items, so those must already be in the list when checkEvents runs. The DesignCheck accessors
 * look items and events up again, and count and passes reduce the verdicts to totals.
 */
#include "design_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "soakaway_on_show.h"

namespace varnholt {

// Indexed by the enum's value, so the keys must stay in enumerator order: noDamage gives "none",
// minorExternal gives "minor" and buildings gives "buildings". c must be one of the three
// enumerators.
const char* consequenceKey(Consequence c) {
    constexpr std::array<const char*, kConsequenceCount> keys = {"none", "minor", "buildings"};
    return keys[static_cast<std::size_t>(c)];
}

const char* consequenceName(Consequence c) {
    switch (c) {
        case Consequence::noDamage:
            return "No damage or inconvenience";
        case Consequence::minorExternal:
            return "Minor damage to external areas or inconvenience (e.g. surface water on car "
                   "parks)";
        case Consequence::buildings:
            return "Damage to buildings or structures, or major inconvenience (e.g. flooding of "
                   "roads)";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

// Exceedance and notChecked are not failures, so a buildings-event exceedance is never shown in
// the failed colour.
bool verdictFails(Verdict v) {
    return v == Verdict::fail || v == Verdict::notDesigned;
}

// The design event has no stored StormEvent of its own. It is read from the site's return period
// and allowance, so changing the site changes the design event too.
StormEvent DesignCheckInputs::event(StormEventKind kind) const {
    switch (kind) {
        case StormEventKind::design:
            return {site.returnPeriod, site.allowancePercent};
        case StormEventKind::site:
            return siteEvent;
        case StormEventKind::buildings:
            return buildingsEvent;
    }
    // Reached only for a kind outside the three enumerators.
    return {};
}

// For the design event only the site's two event fields are written and the rest of the site is
// left alone. The other kinds replace their whole stored event.
void DesignCheckInputs::setEvent(StormEventKind kind, StormEvent event) {
    switch (kind) {
        case StormEventKind::design:
            site.returnPeriod = event.returnPeriod;
            site.allowancePercent = event.allowancePercent;
            return;
        case StormEventKind::site:
            siteEvent = event;
            return;
        case StormEventKind::buildings:
            buildingsEvent = event;
            return;
    }
}

// Linear search. designCheck pushes one item for every CheckKind, the two flood events included,
// so this throws only on a DesignCheck that designCheck did not fill.
const CheckItem& DesignCheck::item(CheckKind kind) const {
    for (const CheckItem& i : items)
        if (i.kind == kind) return i;
    throw std::out_of_range("a design check without one of its checks");
}

// Indexed by the kind's value, so events[k] must hold kind k, as checkEvents fills it.
const EventResult& DesignCheck::event(StormEventKind kind) const {
    return events[static_cast<std::size_t>(kind)];
}

std::size_t DesignCheck::count(Verdict v) const {
    std::size_t n = 0;
    // The comparison adds as 0 or 1.
    for (const CheckItem& item : items) n += item.verdict == v;
    return n;
}

// Exceedance never blocks a pass. With one notChecked item and no failures, passes() is true but
// passes(true) is false.
bool DesignCheck::passes(bool strict) const {
    return count(Verdict::fail) == 0 && count(Verdict::notDesigned) == 0 &&
           (!strict || count(Verdict::notChecked) == 0);
}

bool DesignCheck::exceedanceBeyondStorage() const {
    const EventResult& e = event(StormEventKind::buildings);
    // False when no storage was worked, since provided is then empty. For example, 12 m3 provided
    // and an 18 m3 exceedance gives 18 > 12, so true.
    return e.verdict == Verdict::exceedance && provided && e.exceedance > *provided;
}

// With the default table, 99.9 m2 falls in band 0, both 100 and 1000 m2 in band 1, and 1000.1 m2
// in band 2. A NaN area fails both comparisons and lands in band 2.
std::size_t fosBand(const FosTable& table, double area) {
    if (area < table.smallAreaBelow) return 0;
    return area <= table.largestArea ? 1 : 2;
}

double minimumFactorOfSafety(const FosTable& table, double area, Consequence consequence) {
    // For example, 500 m2 with minorExternal reads band 1, column 1: 3 with the default table.
    return table.minimum[fosBand(table, area)][static_cast<std::size_t>(consequence)];
}

namespace {

bool finiteAtLeast0(double v) {
    // NaN fails the first test and an infinity fails the second.
    return v >= 0 && std::isfinite(v);
}

// Each test is a negated comparison so that NaN is refused. Only the site and buildings events are
// bounded here; the design event's figures in the site are not. A return period of exactly 1 is
// refused, while 100000 is accepted.
void checkInputs(const DesignCheckInputs& in) {
    for (const StormEvent& e : {in.siteEvent, in.buildingsEvent}) {
        if (!(e.returnPeriod > 1 && e.returnPeriod <= 100000))
            throw std::domain_error(
                "An event's return period must be above 1 and at most 100000 "
                "years.");
        if (!(e.allowancePercent >= 0 && e.allowancePercent <= 100))
            throw std::domain_error(
                "An event's climate change allowance must lie between 0 and 100 %.");
    }
    const FosTable& t = in.fosTable;
    // An infinite or NaN smallAreaBelow is also refused, because largestArea cannot then be finite
    // and larger.
    if (!(t.smallAreaBelow > 0 && std::isfinite(t.largestArea) && t.largestArea > t.smallAreaBelow))
        throw std::domain_error("The factor of safety table's areas must rise from above 0 m2.");
    // All nine entries, over every band and consequence, must be finite and at least 1.
    for (const auto& band : t.minimum)
        for (double f : band)
            if (!(f >= 1 && std::isfinite(f)))
                throw std::domain_error("Each factor of safety in the table must be 1 or more.");
    if (in.groundwaterDepth && !finiteAtLeast0(*in.groundwaterDepth))
        throw std::domain_error("The depth to the groundwater must be 0 m or more.");
    if (in.buildingDistance && !finiteAtLeast0(*in.buildingDistance))
        throw std::domain_error("The distance to the nearest building must be 0 m or more.");
    if (!finiteAtLeast0(in.topDepth))
        throw std::domain_error("The depth to the top of the soakaway must be 0 m or more.");
    if (!finiteAtLeast0(in.minimumGroundwaterClearance) ||
        !finiteAtLeast0(in.minimumBuildingDistance))
        throw std::domain_error("The least clearances must each be 0 m or more.");
}

// The soakaway's missing text goes into detail so the reason can name what is lacking.
CheckItem notDesigned(CheckKind kind, const SoakawayOnShow& provided) {
    return {.kind = kind,
            .verdict = Verdict::notDesigned,
            .found = CheckCase::notDesigned,
            .detail = provided.missing};
}

CheckItem stormItem(bool ring, const SoakawayOnShow& provided, double needed,
                    const CriticalStormTable& table) {
    // The design test comes first, so an undesigned soakaway never reaches the table row.
    if (!provided.designed()) return notDesigned(CheckKind::criticalStorm, provided);
    const CriticalStormRow& row = table.rows[ring ? table.ringGoverning : table.trenchGoverning];
    CheckItem item{.kind = CheckKind::criticalStorm,
                   .verdict = Verdict::pass,
                   .minutes = row.rain.minutes,
                   .longestGoverns = table.longestGoverns(ring)};
    // A storm the soil takes as it falls passes with needed and provided left as kNoFigure.
    if (ring ? row.ringNoneNeeded : row.trenchNoneNeeded) {
        item.found = CheckCase::noStorage;
        return item;
    }
    // An infinite or NaN need fails as noneHolds before any figure is recorded.
    if (!std::isfinite(needed)) {
        item.verdict = Verdict::fail;
        item.found = CheckCase::noneHolds;
        return item;
    }
    item.needed = needed;
    item.provided = provided.size;
    // In full precision: a trench cut short of its need by a few millimetres does not hold.
    // What holds the longest storm the source gives may not hold a longer one.
    item.verdict = provided.size < needed ? Verdict::fail
                   : item.longestGoverns  ? Verdict::notChecked
                                          : Verdict::pass;
    return item;
}

// The soakaway on show timed from full to half full, as the main window times it; with routing
// asked for, the routed drain-down from full beside it, the longer of the two deciding.
CheckItem halfEmptyItem(const DesignCheckInputs& in, const StormDesign& d,
                        const SoakawayOnShow& provided, DesignCheck& check) {
    if (!provided.designed()) return notDesigned(CheckKind::halfEmpty, provided);
    CheckItem item{.kind = CheckKind::halfEmpty, .verdict = Verdict::pass};
    // Written negated so that a NaN failure depth fails. For example, a 3 m ring against a 2.5 m
    // failure depth fails here, before any time is worked, and halfEmptyHours is left empty.
    if (provided.ring && !(d.ringFailureDepth >= provided.size)) {
        item.verdict = Verdict::fail;
        item.found = CheckCase::belowFailureDepth;
        item.provided = provided.size;
        item.limit = d.ringFailureDepth;
        return item;
    }
    // halfEmptyHours first takes the formula time. It is overwritten by the larger time only when
    // routing succeeds.
    item.time = halfEmptyHoursOf(provided, d);
    item.limit = d.halfEmptyLimit;
    check.halfEmptyHours = item.time;
    double hours = item.time;
    if (in.routedCheck) {
        try {
            // A refused routing leaves check.routing empty and returns notChecked before the
            // formula time is weighed against the limit.
            check.routing =
                routingCase(in.site, in.event(in.routing.event), d, provided, in.routing);
        } catch (const std::domain_error& e) {
            item.verdict = Verdict::notChecked;
            item.found = CheckCase::notRouted;
            item.detail = e.what();
            return item;
        }
        const auto routed = check.routing->halfEmptyFromFullHours();
        // No routed time within the days routed becomes infinity, so the max is infinite and the
        // limit comparison below fails. With a formula time of 20 h, a routed time of 30 h and a
        // 24 h limit, the check fails.
        item.routedTime = routed ? *routed : std::numeric_limits<double>::infinity();
        hours = std::max(hours, item.routedTime);
        check.halfEmptyHours = hours;
    }
    // Written so that a time that is not a number fails.
    if (!(d.halfEmptyLimit >= hours)) item.verdict = Verdict::fail;
    return item;
}

// An equal factor passes and a NaN factor fails. For example, 2 against a minimum of 3 fails.
CheckItem fosItem(double minimum, double factor) {
    return {.kind = CheckKind::factorOfSafety,
            .verdict = factor >= minimum ? Verdict::pass : Verdict::fail,
            .provided = factor,
            .limit = minimum};
}

CheckItem groundwaterItem(const DesignCheckInputs& in, const SoakawayOnShow& provided,
                          double base) {
    // Tested before the design, so a missing groundwater depth gives notGiven even for a soakaway
    // that is not designed.
    if (!in.groundwaterDepth)
        return {.kind = CheckKind::groundwater,
                .verdict = Verdict::notChecked,
                .found = CheckCase::notGiven};
    if (!provided.designed()) return notDesigned(CheckKind::groundwater, provided);
    // The base depth comes from designCheck as the top depth plus the ring or trench depth, so a
    // positive clearance means the base sits above the groundwater.
    const double clearance = *in.groundwaterDepth - base;
    // A nanometre of slack, so that 2.3 - 1.3 counts as the 1 m it is.
    return {.kind = CheckKind::groundwater,
            .verdict =
                clearance + 1e-9 >= in.minimumGroundwaterClearance ? Verdict::pass : Verdict::fail,
            .clearance = clearance,
            .limit = in.minimumGroundwaterClearance,
            .base = base,
            .groundwater = *in.groundwaterDepth};
}

// The distance is taken as given and does not depend on the soakaway, so there is no notDesigned
// case here.
CheckItem buildingItem(const DesignCheckInputs& in) {
    if (!in.buildingDistance)
        return {.kind = CheckKind::buildingDistance,
                .verdict = Verdict::notChecked,
                .found = CheckCase::notGiven};
    return {.kind = CheckKind::buildingDistance,
            .verdict =
                *in.buildingDistance >= in.minimumBuildingDistance ? Verdict::pass : Verdict::fail,
            .clearance = *in.buildingDistance,
            .limit = in.minimumBuildingDistance};
}

// The tolerance is relative, one part in 10^12 of the trial-pit rate, so only a last-digit
// difference passes.
CheckItem infiltrationItem(const std::optional<TrialPitSeriesRates>& rates, double designRate) {
    if (!rates)
        return {.kind = CheckKind::infiltrationRate,
                .verdict = Verdict::notChecked,
                .found = CheckCase::notGiven};
    // The rate is written cut, never rounded up; a rate typed in full may differ in the last
    // digit only.
    return {
        .kind = CheckKind::infiltrationRate,
        .verdict = designRate <= rates->designRate * (1 + 1e-12) ? Verdict::pass : Verdict::fail,
        .provided = designRate,
        .limit = rates->designRate};
}

// notDesigned outranks fail, which outranks notChecked. For example, a failed storm with a
// notChecked half-empty check gives fail.
Verdict designEventVerdict(const DesignCheck& check) {
    const Verdict a = check.item(CheckKind::criticalStorm).verdict;
    const Verdict b = check.item(CheckKind::halfEmpty).verdict;
    for (Verdict v : {Verdict::notDesigned, Verdict::fail, Verdict::notChecked})
        if (a == v || b == v) return v;
    return Verdict::pass;
}

// The design event stands or falls with the critical storm and half-empty checks; the flood
// events compare the storage their worst storm needs with what the soakaway on show holds,
// over every duration the source gives.
void checkEvents(const DesignCheckInputs& in, const StormDesign& d, DesignCheck& check,
                 const SoakawayOnShow& provided) {
    // Storage is worked only for a designed soakaway. check.provided holds it for the flood
    // comparisons and for exceedanceBeyondStorage.
    std::optional<SoakawayStore> store;
    if (provided.designed()) {
        store = storeOf(provided, d);
        check.provided = store->storage;
    }
    for (std::size_t k = 0; k < kStormEventCount; ++k) {
        const auto kind = static_cast<StormEventKind>(k);
        EventResult& r = check.events[k];
        r.kind = kind;
        r.event = in.event(kind);
        // Each event works on a copy of the site carrying its own return period and allowance, so
        // every other site setting carries through.
        StormSite site = in.site;
        site.returnPeriod = r.event.returnPeriod;
        site.allowancePercent = r.event.allowancePercent;
        // The FSR source has only 10-year storms. Any other return period skips working the
        // storage, and its flood item stays notChecked as tenYearsOnly.
        const bool fsrOnly = site.source == RainfallSourceKind::fsr && site.returnPeriod != 10;
        if (store && !fsrOnly) {
            try {
                r.storage = eventStorage(site, d, *store);
            } catch (const std::domain_error& e) {
                r.found = CheckCase::outsideSource;
                r.detail = e.what();
            }
        }
        // No item is pushed for the design event; its verdict mirrors the two items already in the
        // list.
        if (kind == StormEventKind::design) {
            r.verdict = designEventVerdict(check);
            continue;
        }
        CheckItem item{
            .kind = kind == StormEventKind::site ? CheckKind::siteEvent : CheckKind::buildingsEvent,
            .verdict = Verdict::notChecked};
        if (fsrOnly) {
            r.found = CheckCase::tenYearsOnly;
        } else if (!store) {
            r.verdict = Verdict::notDesigned;
            r.found = CheckCase::notDesigned;
            r.detail = provided.missing;
        } else if (r.storage) {
            const EventStorage& storage = *r.storage;
            item.needed = storage.needed;
            item.provided = *check.provided;
            item.minutes = storage.rows[storage.critical].minutes;
            item.longestGoverns = storage.longestGoverns();
            // Enough for the longest storm the source gives says nothing of a longer one.
            if (storage.needed <= *check.provided) {
                r.verdict = item.longestGoverns ? Verdict::notChecked : Verdict::pass;
            } else if (kind == StormEventKind::site) {
                r.verdict = Verdict::fail;
            } else {
                r.verdict = Verdict::exceedance;
                r.exceedance = storage.needed - *check.provided;
            }
        }
        // The item copies the event's verdict, case and detail so that items and events agree.
        item.verdict = r.verdict;
        item.found = r.found;
        item.detail = r.detail;
        check.items.push_back(item);
    }
}

}  // namespace

DesignCheck designCheck(const DesignCheckInputs& in, const DesignRecord& record) {
    // Runs before the record is read, so refused inputs throw before any conversion error can.
    checkInputs(in);
    const StormDesign d = stormDesignOf(record);
    DesignCheck check;
    check.table = criticalStormTable(in.site, d);
    // Only the tsring detail page checks the ring; every other page checks the trench.
    check.ring = record.detailPage == DetailPage::tsring;
    const CriticalStormRow& row =
        check.table.rows[check.ring ? check.table.ringGoverning : check.table.trenchGoverning];

    const SoakawayOnShow provided = check.ring ? ringOnShow(record, d) : trenchOnShow(record);
    const double needed = check.ring ? row.ringDepth : row.trenchLength;
    check.design = d;
    check.urbanCreepPercent = in.site.urbanCreepPercent;
    check.fosTable = in.fosTable;
    check.consequence = in.consequence;
    check.items.push_back(stormItem(check.ring, provided, needed, check.table));
    check.items.push_back(halfEmptyItem(in, d, provided, check));

    // For example, 200 m2 with a 10 % urban creep allowance gives 220 m2. This drained area picks
    // the factor-of-safety band.
    check.drainedArea = record.number(Field::txtarea) * (1 + in.site.urbanCreepPercent / 100);
    check.minimumFos = minimumFactorOfSafety(in.fosTable, check.drainedArea, in.consequence);
    check.items.push_back(fosItem(check.minimumFos, record.number(Field::txtFOS)));

    // For example, a top depth of 0.5 m with a 1.2 m deep trench puts the base 1.7 m below the
    // ground.
    const double base = in.topDepth + (check.ring ? provided.size : d.trenchDepth);
    check.items.push_back(groundwaterItem(in, provided, base));
    check.items.push_back(buildingItem(in));

    // Rates are worked only when trial pits are given; otherwise the infiltration check is
    // notChecked.
    if (in.trialPits) check.trialPitRates = trialPitSeriesRates(*in.trialPits);
    check.items.push_back(infiltrationItem(check.trialPitRates, record.number(Field::txtsinf)));
    // Must come last: the design event reads the critical storm and half-empty items already
    // pushed.
    checkEvents(in, d, check, provided);
    return check;
}

// Skips checkInputs and takes the soakaway from soakawayOnShow, so it can route a storm even when
// the check itself would refuse the inputs.
RoutingCase routedOnShow(const DesignCheckInputs& in, const DesignRecord& record,
                         const RoutingRequest& request) {
    const StormDesign d = stormDesignOf(record);
    return routingCase(in.site, in.event(request.event), d, soakawayOnShow(record, d), request);
}

}  // namespace varnholt

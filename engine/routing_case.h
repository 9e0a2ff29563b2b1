#pragma once

#include <optional>

#include "critical_storm.h"
#include "routing.h"
#include "soakaway_on_show.h"
#include "storm_events.h"

namespace varnholt {

// m3: less than this is what floating point leaves of a step's sums, not water.
inline constexpr double kRoutingNoise = 1e-9;

// Which storm to route through the soakaway on show, and how.
struct RoutingRequest {
    StormEventKind event = StormEventKind::design;
    // A duration of the storm table; none routes the event's critical storm, the one needing
    // the most storage of the soakaway on show.
    std::optional<double> minutes;
    StormProfile profile = StormProfile::uniform;
    WettedArea area = WettedArea::atLevel;
    double step = 0;  // s; 0 chooses one
};

// A storm routed through the soakaway on show, beside what the sizing's balance says of it.
struct RoutingCase {
    RoutingRequest request;
    bool ring = false;
    StormEvent event;         // its return period and allowance
    EventRow storm;           // the storm; `needed` is the BRE 365 balance of the soakaway
    bool critical = false;    // the duration needing the most storage of the soakaway on show,
                              // rather than a duration asked for
    SoakawayStore store;      // full, and soaking through the faces at half depth
    double formulaHalfEmpty;  // h, full to half full by the formula the main window times with
    RoutedSoakaway soakaway;
    RoutingResult result;
    // From full to half full with nothing flowing in, the faces as the request wets them: the
    // routed figure the half-empty check weighs beside the formula's.
    std::optional<double> halfEmptyFromFullSeconds;

    const RoutingSample& peak() const { return result.samples[result.peak]; }
    // m3, the routed peak less the balance's storage
    double difference() const { return peak().stored - storm.needed; }
    // The routed peak reached the full level and the rest spilled.
    bool overflowed() const { return result.overflow >= kRoutingNoise; }
    // From the routed peak to half the peak's storage: how this storm drains, for information.
    std::optional<double> halfEmptyHours() const;
    std::optional<double> halfEmptyFromFullHours() const;
    std::optional<double> emptyHours() const;
};

// Routes a storm of the site at the event's return period and allowance through the soakaway
// on show. Refuses (std::domain_error) a soakaway not designed, saying what it lacks, a
// duration the storm table does not hold, and a storm the source cannot give.
RoutingCase routingCase(const StormSite& site, const StormEvent& event, const StormDesign& design,
                        const SoakawayOnShow& onShow, const RoutingRequest& request);

}  // namespace varnholt

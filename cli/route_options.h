#pragma once

#include <optional>
#include <string>
#include <vector>

#include "critical_command.h"
#include "engine/routing_case.h"

namespace varnholt {

// The routing options given, each over the choice the project keeps.
struct RoutingOptions {
    std::optional<StormEventKind> event;
    std::optional<double> minutes;
    std::optional<StormProfile> profile;
    std::optional<WettedArea> area;
    std::optional<double> step;

    RoutingRequest over(RoutingRequest kept) const;
};

// How a storm is routed: --profile uniform|summer|winter, --half-depth and --step S, shared by
// "route" and "check --route"; `given`, when asked, gets the name of the last one given. Refused
// at once: the profiles not built, with the engine's reason, and a step below a second (the
// week would take millions of steps); one over a minute is left to the engine when it routes.
void addRoutingOptions(CLI::App& command, RoutingOptions& routing, std::string* given = nullptr);

struct RouteRequest {
    // The project, the actions, the storms' options (--creep and --event NAME=T,ALLOWANCE among
    // them) and -o: a PDF or a CSV by its name's ending.
    CriticalRequest critical;
    RoutingOptions routing;
    bool csv = false;
};

// The options of "route": those of "critical" but --force, --creep PCT, --event NAME (design,
// site or buildings: the event whose storm is routed) or --event NAME=T,ALLOWANCE (its figures),
// --duration MIN, the routing options above and -o OUT.pdf|OUT.csv.
void addRouteOptions(CLI::App& command, RouteRequest& request);

// Once the command line is read: the rules of checkDesignRequest, and an OUT the command reads
// or saves is refused. False with the message otherwise.
bool checkRouteRequest(const CLI::App& command, const RouteRequest& request, std::string& error);

}  // namespace varnholt

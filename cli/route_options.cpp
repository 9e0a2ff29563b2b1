/*
 * Declares the command-line options of "route" and the routing options it shares, each handler
 * checking its value as soon as it is read and refusing it through refuseArgument, or setting a
 * field of the request. RoutingOptions keeps only what was given, and over() lays that on the
 * routing the project keeps, so an option left out keeps the project's choice. checkRouteRequest
 * runs once the whole line is read, for the rules that need more than one option.
 */
#include "route_options.h"

#include <algorithm>
#include <cctype>

#include <CLI/CLI.hpp>

#include "engine/number_text.h"
#include "option_parsing.h"

namespace varnholt {

namespace {

// Only the three kinds listed are tried; any other key, the empty one included, gives none.
std::optional<StormEventKind> eventOfKey(const std::string& key) {
    for (StormEventKind kind :
         {StormEventKind::design, StormEventKind::site, StormEventKind::buildings})
        if (key == stormEventKey(kind)) return kind;
    return std::nullopt;
}

// The text is taken by value so lowercasing touches only a copy, which makes "OUT.CSV" match
// ".csv"; the length must be strictly greater, so ".pdf" alone (4 characters against 4) is false.
bool endsWith(std::string text, const std::string& ending) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.size() > ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Text that tryParseNumber cannot read is refused, and the refusal names the option and quotes the
// value.
double number(const std::string& option, const std::string& value) {
    const auto parsed = tryParseNumber(value);
    if (!parsed) refuseArgument(option + " needs a number, not '" + value + "'");
    return *parsed;
}

}  // namespace

// Each option given replaces the kept figure and each one absent leaves it, so a project routing
// "site" with a given step of 30 keeps "site" and takes 30.
RoutingRequest RoutingOptions::over(RoutingRequest kept) const {
    if (event) kept.event = *event;
    // Minutes is optional in the request too, where empty means the event's critical storm, so the
    // optional is copied whole.
    if (minutes) kept.minutes = minutes;
    if (profile) kept.profile = *profile;
    if (area) kept.area = *area;
    if (step) kept.step = *step;
    return kept;
}

void addRoutingOptions(CLI::App& command, RoutingOptions& routing, std::string* given) {
    constexpr const char* kGroup = "Routing";
    // The pointer is captured by value; when it is null nothing is recorded, and otherwise each
    // handler overwrites it, so the last option read wins.
    const auto record = [given](const char* name) {
        if (given) *given = name;
    };
    addValueOption(command, "--profile", "uniform|summer|winter",
                   "how the rain falls (uniform; the FSR summer and winter profiles are not built "
                   "and are refused)",
                   [&routing, record](const std::string& value) {
                       // The choice holds either a profile or the problem with the name, and the
                       // problem becomes the refusal.
                       const ProfileChoice choice = stormProfileOf(value);
                       if (!choice.profile) refuseArgument(choice.problem);
                       routing.profile = *choice.profile;
                       record("--profile");
                   })
        ->group(kGroup);
    addFlagOption(command, "--half-depth",
                  "the soil takes the water through the faces wetted at half the depth for the "
                  "whole storm, as the BRE 365 balance does, not at the water's level",
                  [&routing, record] {
                      // Only half-depth can be given here; with the flag left out the area is the
                      // one the project keeps.
                      routing.area = WettedArea::halfDepth;
                      record("--half-depth");
                  })
        ->group(kGroup);
    addValueOption(command, "--step", "S",
                   "the step in seconds (1 to 60; by default a minute, or a sixtieth of a "
                   "shorter storm)",
                   [&routing, record](const std::string& value) {
                       const double step = number("--step", value);
                       // Whatever routingStepTaken refuses is refused at once, before the project
                       // is opened; "0.5" is refused, for example.
                       if (!routingStepTaken(step))
                           refuseArgument(
                               "--step is 1 to 60 s, or 0 for a chosen step: below 1 s would take "
                               "millions of steps over the 7 days routed");
                       routing.step = step;
                       record("--step");
                   })
        ->group(kGroup);
}

void addRouteOptions(CLI::App& command, RouteRequest& request) {
    // The design, storm and creep options are added first, so "--event NAME=T,ALLOWANCE" can hand
    // its figures to the same storm options.
    addDesignOptions(command, request.critical.design, true);
    addStormOptions(command, request.critical.options);
    addCreepOption(command, request.critical.options);
    addValueOption(
        command, "--event", "NAME|NAME=T,ALLOWANCE",
        "the event whose storm is routed: design (the default), site or buildings; "
        "NAME=T,ALLOWANCE sets an event's return period in years and allowance in %",
        [&request](const std::string& value) {
            // A bare name chooses the event to route; NAME=T,ALLOWANCE sets its figures.
            if (value.find('=') != std::string::npos)
                return takeCheckOption(request.critical.options, "--event", value);
            // A bare name must be one of the three event keys; it chooses what is routed and
            // leaves the event's figures as they are.
            const auto kind = eventOfKey(value);
            if (!kind)
                refuseArgument("--event is design, site or buildings, or NAME=T,ALLOWANCE, not '" +
                               value + "'");
            request.routing.event = *kind;
        })
        ->group("Storms");
    addValueOption(command, "--duration", "MIN",
                   "route the storm of MIN minutes, one of the durations the source gives, not "
                   "the one that needs the most storage of the soakaway on show",
                   [&request](const std::string& value) {
                       // Only that it is a number is checked here; whether the source gives a
                       // storm of that length is left to the routing.
                       request.routing.minutes = number("--duration", value);
                   })
        ->group("Routing");
    // No `given` is passed, so nothing records the name of the last routing option.
    addRoutingOptions(command, request.routing);
    addValueOption(command, "-o,--output", "OUT.pdf|OUT.csv",
                   "write the samples as CSV, or the results and the level plot as a PDF "
                   "(atomically), by OUT's ending",
                   [&request](const std::string& path) {
                       std::string error;
                       // acceptOutputName's rules come first; a name it takes is then judged by
                       // its ending.
                       if (!acceptOutputName("-o", path, error)) refuseArgument(error);
                       // The CSV test comes before the PDF test, so only a name with neither
                       // ending is refused.
                       request.csv = endsWith(path, ".csv");
                       if (!request.csv && !endsWith(path, ".pdf"))
                           refuseArgument("-o names a .pdf or a .csv file, not '" + path + "'");
                       request.critical.output.path = path;
                   });
}

// The FEH file of the storm options goes to checkOutput, so that file is also among those -o may
// not name.
bool checkRouteRequest(const CLI::App& command, const RouteRequest& request, std::string& error) {
    // The ending is route's own rule for what the file holds; that it is no file the command
    // reads or saves is every command's.
    return checkDesignRequest(command, error) &&
           checkOutput(request.critical.output, request.critical.design,
                       request.critical.options.fehFile(), false, error);
}

}  // namespace varnholt

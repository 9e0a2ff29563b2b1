/*
 * Runs the "route" command: a session opens the project and applies the actions, and its callback
 * takes the design's record, applies the storm options to the check inputs and routes the chosen
 * storm through the soakaway on show. With no -o the result goes into `out`, as JSON or as text;
 * with -o it is written once the session is over, as CSV or as a PDF report, atomically. The
 * messages shown during the session end up joined in `messages`, and a refusal is pushed as the
 * last of them.
 */
#include "route_command.h"

#include <optional>
#include <stdexcept>

#include "engine/errors.h"
#include "output/critical/routing_report.h"
#include "project/qt/atomic_file.h"
#include "route_report.h"

namespace varnholt {

namespace {

// The storm routed through the soakaway the main window shows, or why it cannot be.
std::optional<RoutingCase> routeOnShow(const RouteRequest& request, const DesignRecord& record,
                                       DesignCheckInputs& inputs, std::vector<std::string>& notes,
                                       std::string& refused) {
    // When the options are refused, `refused` keeps the reason apply gave, and no routing is
    // tried.
    if (!request.critical.options.apply(record, inputs, notes, refused)) return std::nullopt;
    // A ConversionError or std::domain_error from the routing becomes the refusal; other
    // exceptions pass on to the caller.
    try {
        return routedOnShow(inputs, record, request.routing.over(inputs.routing));
    } catch (const ConversionError& e) {
        refused = e.what();
    } catch (const std::domain_error& e) {
        refused = e.what();
    }
    return std::nullopt;
}

}  // namespace

// Returns 1 when the session did not start, nothing was routed, or the file could not be written,
// and 0 otherwise.
int runRoute(const RouteRequest& request, std::string& out, std::string& messages) {
    std::optional<RoutingCase> routed;
    DesignRecord record;
    DesignCheckInputs inputs;
    const std::string& output = request.critical.output.path;
    const bool started = runSession(
        request.critical.design, [&](Design& design, std::vector<std::string>& shown, bool ok) {
            if (ok) {
                record = design.record();
                std::string refused;
                // The notes of the options go straight into the shown messages, before any
                // refusal.
                routed = routeOnShow(request, record, inputs, shown, refused);
                if (!routed)
                    shown.push_back(refused);
                else if (output.empty())
                    out = request.critical.design.json ? routingJson(*routed, shown)
                                                       : routingText(*routed);
            }
            // Set whether or not the session started, so a failure to start still reports its
            // messages.
            messages = joinedLines(shown);
        });
    if (!started || !routed) return 1;
    if (output.empty()) return 0;
    const std::string contents =
        request.csv ? routingCsv(*routed)
                    : routingReport(record, inputs.site, *routed).toPdf().toStdString();
    // A failed write replaces the session's messages with its own message instead of adding to
    // them.
    if (auto failed = writeFileAtomically(output, contents)) {
        messages = *failed;
        return 1;
    }
    return 0;
}

}  // namespace varnholt

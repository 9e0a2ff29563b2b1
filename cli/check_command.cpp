/*
 * Runs the check command. addCheckOptions binds the command line into a CheckRequest while CLI11
 * parses, checkCheckRequest refuses an option given without its partner, and runCheck turns the
 * request into a design check. runCheck first works out the trial pit series when a pit is given.
 * It then applies the options over the project's inputs and calculates inside the design session.
 * The result goes to `out` as text or JSON, or, with an output path, to a PDF written once the
 * session has returned.
 */
#include "check_command.h"

#include <CLI/CLI.hpp>

#include "crates_json.h"
#include "engine/check_reasons.h"
#include "engine/number_text.h"
#include "json_writer.h"
#include "option_parsing.h"
#include "output/critical/design_check_report.h"
#include "project/qt/atomic_file.h"
#include "route_options.h"
#include "storm_json.h"

namespace varnholt {

namespace {

// Splits an option's value at commas into exactly two texts, e.g. "1.2,0.6" into "1.2" and "0.6";
// any other count goes to refuseArgument. Neither text is checked to be a number here.
void pair(const std::string& option, const std::string& text, std::string& first,
          std::string& second) {
    const auto parts = splitAtCommas(text);
    if (parts.size() != 2)
        refuseArgument(option + " needs two values separated by a comma, not '" + text + "'");
    first = parts[0];
    second = parts[1];
}

// One JSON object: the source, whether the ring or the trench was checked (the crates only for a
// trench), the figures of the whole check, then each check item in order; the messages are added
// by endWithMessages.
std::string json(const DesignCheckLogic& logic, const DesignRecord& record, bool strict,
                 const std::vector<std::string>& messages) {
    const DesignCheck& c = *logic.check();
    const CriticalStormTable& t = c.table;
    JsonWriter w;
    w.beginObject();
    writeSourceJson(w, logic.inputs.site);
    w.key("checked");
    w.value(c.ring ? "ring" : "trench");
    if (!c.ring) writeCratesJson(w, record);
    w.key("governingMinutes");
    // The table keeps one governing row for the ring and one for the trench, and the chosen row's
    // rain gives the minutes.
    w.value(t.rows[c.ring ? t.ringGoverning : t.trenchGoverning].rain.minutes);
    w.key("drainedArea");
    w.value(c.drainedArea);
    w.key("minimumFactorOfSafety");
    w.value(c.minimumFos);
    w.key("longestStormGoverns");
    w.value(t.longestGoverns(c.ring));
    // From full to half full: the soakaway on show's, or routing's where that is longer.
    w.key("halfEmptyHours");
    // Without a half-empty time the key is still written, as null, so the object always has it.
    c.halfEmptyHours ? w.value(*c.halfEmptyHours) : w.null();
    // The pit rates and the design rate are written only when the check has trial pit rates;
    // otherwise both keys are left out.
    if (c.trialPitRates) {
        w.key("trialPitRates");
        w.beginArray();
        for (const TrialPitRate& r : c.trialPitRates->rates) w.value(r.rate);
        w.endArray();
        w.key("designRate");
        w.value(c.trialPitRates->designRate);
    }
    w.key("checks");
    w.beginArray();
    for (const CheckItem& item : c.items) {
        w.beginObject();
        w.key("name");
        w.value(checkName(item.kind));
        w.key("verdict");
        w.value(verdictKey(item.verdict));
        w.key("reason");
        w.value(checkReason(c, item));
        // The figures the reason words, null where the check has none.
        for (const auto& [key, figure] :
             {std::pair{"needed", item.needed}, std::pair{"provided", item.provided},
              std::pair{"clearance", item.clearance}, std::pair{"time", item.time},
              std::pair{"routedTime", item.routedTime}, std::pair{"limit", item.limit},
              std::pair{"minutes", item.minutes}, std::pair{"base", item.base},
              std::pair{"groundwater", item.groundwater}}) {
            w.key(key);
            w.value(figure);
        }
        w.key("longestStormGoverns");
        w.value(item.longestGoverns);
        w.endObject();
    }
    w.endArray();
    writeEventsJson(w, c);
    w.key("passes");
    // passes takes `strict`, so the same check can pass here and fail with --strict; runCheck's
    // exit status comes from the same call.
    w.value(c.passes(strict));
    w.key("summary");
    w.value(logic.summary());
    return w.endWithMessages(messages);
}

}  // namespace

// The callbacks hold a reference to `request` and run during the parse, so the request must
// outlive it. pitGiven and pitTests are set only by these callbacks and are read afterwards by
// checkCheckRequest.
void addCheckOptions(CLI::App& command, CheckRequest& request) {
    addCriticalOptions(command, request.critical);
    addCreepOption(command, request.critical.options);
    addCheckInputOptions(command, request.critical.options);
    constexpr const char* kPitGroup = "Trial pit tests (over the project's)";
    addValueOption(command, "--pit", "L,W", "the trial pit's length and width in m",
                   [&request](const std::string& value) {
                       pair("--pit", value, request.pit.length, request.pit.width);
                       request.pitGiven = true;
                   })
        ->group(kPitGroup);
    addValueOption(command, "--pit-gravel", "VR", "the pit is filled with gravel of void ratio VR",
                   [&request](const std::string& value) {
                       request.pit.gravel = true;
                       request.pit.voidRatio = value;
                   })
        ->group(kPitGroup);
    addValueOption(
        command, "--pit-test", "D,T",
        "a fall from 75 % to 25 % of an effective depth D m in T minutes (at most 10080); "
        "up to three",
        [&request](const std::string& value) {
            // The count is checked before it indexes the next depth and minutes, and raised only
            // after both are stored.
            if (request.pitTests == kMostTrialPitTests) refuseArgument("at most three --pit-test");
            pair("--pit-test", value, request.pit.depth[request.pitTests],
                 request.pit.minutes[request.pitTests]);
            ++request.pitTests;
        })
        ->group(kPitGroup);
    addFlagOption(command, "--strict", "exit status 3 also when a check was not made", [&request] {
        request.strict = true;
    })->group("Design check");
    addFlagOption(command, "--route",
                  "the half-empty check also routes the soakaway on show from full to half full "
                  "(the storm the project keeps to route, the routing options as for route) and "
                  "takes the longer of that time and the formula's",
                  [&request] { request.route = true; })
        ->group("Routing");
    // Passing routingOption lets each routing option record its name, so checkCheckRequest can
    // name it when --route is missing.
    addRoutingOptions(command, request.routing, &request.routingOption);
}

bool checkCheckRequest(const CLI::App& command, const CheckRequest& request, std::string& error) {
    // The two pit rules mirror each other: a test without a pit and a pit without a test are both
    // refused, before the critical rules are checked.
    if (request.pitTests > 0 && !request.pitGiven) {
        error = "--pit-test needs --pit L,W";
        return false;
    }
    if (request.pitGiven && request.pitTests == 0) {
        error = "--pit needs at least one --pit-test D,T";
        return false;
    }
    if (!request.routingOption.empty() && !request.route) {
        error = request.routingOption + " needs --route";
        return false;
    }
    return checkCriticalRequest(command, request.critical, error);
}

int runCheck(const CheckRequest& request, std::string& out, std::string& messages) {
    std::optional<TrialPitSeries> pits;
    // The pit series is worked out before runSession is called, so a bad pit gives status 1 with
    // the pit's own error.
    if (request.pitGiven) {
        TrialPitTestsLogic pit;
        pit.boxes = request.pit;
        if (!pit.calculate()) {
            messages = "trial pit tests: " + pit.error();
            return 1;
        }
        pits = pit.series();
    }
    DesignCheckLogic logic;
    bool made = false;
    DesignRecord record;
    // When ok is false nothing is calculated, but the messages shown so far still go to
    // `messages`.
    const bool started = runSession(
        request.critical.design, [&](Design& design, std::vector<std::string>& shown, bool ok) {
            if (ok) {
                std::string refused;
                // apply leaves `refused` set when it fails; made then stays false and the reason
                // joins the shown messages.
                made =
                    request.critical.options.apply(design.record(), logic.inputs, shown, refused);
                if (made) {
                    // Given pits replace the project's; the routing options lie over the project's
                    // own routing.
                    if (pits) logic.inputs.trialPits = pits;
                    // Without --route the check takes the routed time only if the project says so.
                    logic.inputs.routing = request.routing.over(logic.inputs.routing);
                    if (request.route) logic.inputs.routedCheck = true;
                    made = logic.calculate(design.record());
                    // The error is taken even when the calculation succeeds, but it is shown only
                    // when made is false.
                    refused = logic.error();
                }
                if (!made) shown.push_back(refused);
                // The record is copied out because the PDF is made after the session has returned.
                record = design.record();
                // With an output path nothing goes to `out`; the PDF takes its place.
                if (made && request.critical.output.path.empty())
                    out = request.critical.design.json
                              ? json(logic, design.record(), request.strict, shown)
                              : logic.text(record);
            }
            messages = joinedLines(shown);
        });
    // A session that did not start, or a check not made, gives 1. Otherwise the verdict is 0 or 3,
    // and with a PDF asked for the file is written before even a 3 is returned.
    if (!started || !made) return 1;
    const int verdict = logic.check()->passes(request.strict) ? 0 : 3;
    if (request.critical.output.path.empty()) return verdict;
    const QByteArray pdf = designCheckReport(record, logic.inputs, *logic.check(), logic.routed(),
                                             logic.routingProblem())
                               .toPdf();
    // writeFileAtomically returns the failure text, if any; the verdict is returned only once the
    // PDF is written.
    if (auto failed = writeFileAtomically(request.critical.output.path, pdf.toStdString())) {
        messages = *failed;
        return 1;
    }
    return verdict;
}

}  // namespace varnholt

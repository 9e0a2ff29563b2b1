/*
 * Turns a routed storm into the three forms the route command writes: label and value lines from
 * routingLines, a JSON object, and a CSV of the samples. The JSON object holds the request as it
 * was routed, then the results, then every sample of the series, and closes with the messages. The
 * CSV opens with a "#" line naming the profile and the wetted area, followed by a header row and
 * one row for each sample.
 */
#include "route_report.h"

#include <charconv>
#include <optional>

#include "engine/routing_text.h"
#include "json_writer.h"

namespace varnholt {

namespace {

// The key is written either way, and an absent figure becomes null, so a reader finds the same
// keys in every object.
void maybe(JsonWriter& w, const char* key, const std::optional<double>& value) {
    w.key(key);
    value ? w.value(*value) : w.null();
}

void number(JsonWriter& w, const char* key, double value) {
    w.key(key);
    w.value(value);
}

// The shortest text that reads back as the same double, so a row's balance can be checked
// from the file.
std::string exact(double value) {
    // The shortest round-trip form of a double runs to at most 24 characters, which fits in 32.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero; res.ptr marks the end of the text.
    return std::string(buf, res.ptr);
}

}  // namespace

std::string routingText(const RoutingCase& routing) {
    std::string out;
    for (const RoutingLine& line : routingLines(routing))
        out += line.label + ": " + line.value + "\n";
    return out;
}

std::string routingJson(const RoutingCase& c, const std::vector<std::string>& messages) {
    JsonWriter w;
    w.beginObject();
    w.key("request");
    w.beginObject();
    w.key("soakaway");
    // Any case that is not a ring is written as a trench.
    w.value(c.ring ? "ring" : "trench");
    w.key("event");
    w.value(stormEventKey(c.request.event));
    number(w, "returnPeriod", c.event.returnPeriod);
    number(w, "allowance", c.event.allowancePercent);
    maybe(w, "duration", c.request.minutes);
    w.key("profile");
    w.value(stormProfileKey(c.request.profile));
    w.key("wettedArea");
    w.value(wettedAreaKey(c.request.area));
    w.key("wettedAreaName");
    w.value(wettedAreaName(c.request.area));
    number(w, "step", c.result.step);
    w.endObject();

    // The peak is the sample RoutingCase picks; its level, time and storage are written together.
    const RoutingSample& peak = c.peak();
    w.key("results");
    w.beginObject();
    number(w, "stormMinutes", c.storm.minutes);
    number(w, "stormDepth", c.storm.depth);
    w.key("criticalStorm");
    w.value(c.critical);
    number(w, "fullLevel", c.soakaway.fullDepth);
    number(w, "fullStorage", c.store.storage);
    number(w, "peakLevel", peak.level);
    number(w, "peakSeconds", peak.seconds);
    number(w, "peakStored", peak.stored);
    // The storage the storm balance needs, set beside the routed peak, with their difference on
    // the next key.
    number(w, "balance", c.storm.needed);
    number(w, "difference", c.difference());
    number(w, "overflow", c.result.overflow);
    // From the routed peak: information only; the check weighs the time from full.
    maybe(w, "halfEmptyHoursRouted", c.halfEmptyHours());
    maybe(w, "halfEmptyHoursFromFullRouted", c.halfEmptyFromFullHours());
    number(w, "halfEmptyHoursFormula", c.formulaHalfEmpty);
    maybe(w, "emptyHours", c.emptyHours());
    w.endObject();

    w.key("series");
    w.beginArray();
    // Every sample is written, in the order the routing result keeps them, so a week at one-second
    // steps gives a very long array.
    for (const RoutingSample& s : c.result.samples) {
        w.beginObject();
        number(w, "seconds", s.seconds);
        number(w, "level", s.level);
        number(w, "stored", s.stored);
        number(w, "inflow", s.inflow);
        number(w, "infiltrated", s.infiltrated);
        number(w, "overflow", s.overflow);
        w.endObject();
    }
    w.endArray();
    // endWithMessages closes the object with the messages and returns the finished text.
    return w.endWithMessages(messages);
}

std::string routingCsv(const RoutingCase& c) {
    std::string out = std::string("# profile ") + stormProfileName(c.request.profile) + ", " +
                      wettedAreaName(c.request.area) + "\n";
    // The columns of the header are in the same order as the six fields of each row below.
    out += "seconds (s),level (m),stored (m3),inflow (m3),infiltrated (m3),overflow (m3)\n";
    for (const RoutingSample& s : c.result.samples)
        out += exact(s.seconds) + "," + exact(s.level) + "," + exact(s.stored) + "," +
               exact(s.inflow) + "," + exact(s.infiltrated) + "," + exact(s.overflow) + "\n";
    return out;
}

}  // namespace varnholt

/*
 * Writes the parts of a design check's JSON that describe the storms: the rainfall source with its
 * figures and where they came from, and each event's verdict with the storage it needs, duration
 * by duration. Every function writes keys into an object the caller has already opened.
 * writeSourceJson writes the figures in the form of the source kind, then the provenance through
 * writeProvenanceJson, which reports a file's refused tables only when they belong to the file the
 * storms were actually taken from. writeOnShow writes one key as "pass", "fail" or null.
 */
#include "storm_json.h"

#include "engine/check_reasons.h"
#include "engine/critical_storm_text.h"
#include "engine/rainfall_provenance_text.h"

namespace varnholt {

namespace {
// The key is always written, with null when there is no figure.
void maybe(JsonWriter& w, const char* key, const std::optional<double>& value) {
    w.key(key);
    value ? w.value(*value) : w.null();
}
// What the figures of a file stand for and where, null for FSR and typed figures; the tables
// the file had refused; and the lines the record gives under the source.
void writeProvenanceJson(JsonWriter& w, const StormSite& site) {
    // FEH13 and FEH22 keep their file in the tables; FEH99 keeps its own origin, and FSR has none.
    const bool tables =
        site.source == RainfallSourceKind::feh13 || site.source == RainfallSourceKind::feh22;
    const std::string& file = tables ? site.tables.origin : site.feh99Origin;
    w.key("provenance");
    // Provenance is null for FSR figures and for typed figures, which have an empty origin.
    if (site.source == RainfallSourceKind::fsr || file.empty()) {
        w.null();
    } else {
        const RainfallProvenance& p = tables ? site.tables.provenance : site.feh99Provenance;
        const std::string place = rainfallPlaceText(p);
        w.beginObject();
        w.key("kind");
        w.value(rainfallExtentName(p.extent));
        w.key("place");
        // An empty place or grid reference is written as null rather than as an empty string.
        place.empty() ? w.null() : w.value(place);
        w.key("gridReference");
        p.gridReference.empty() ? w.null() : w.value(p.gridReference);
        maybe(w, "area", p.area);
        w.endObject();
    }
    // Only the refusals of the file the storms come from, as the notes give them.
    const bool sameFile =
        site.source != RainfallSourceKind::fsr && !file.empty() && file == site.tables.origin;
    w.key("refused");
    w.beginArray();
    // FEH22 comes before FEH13, and an empty reason is skipped, so the array can be empty even for
    // the same file.
    if (sameFile)
        for (const auto& [kind, why] :
             {std::pair{RainfallSourceKind::feh22, &site.tables.feh22Refused},
              std::pair{RainfallSourceKind::feh13, &site.tables.feh13Refused}})
            if (!why->empty()) {
                w.beginObject();
                w.key("table");
                w.value(rainfallSourceKey(kind));
                w.key("reason");
                w.value(*why);
                w.endObject();
            }
    w.endArray();
    w.key("chosenInstead");
    // True only when the file is the same one and the tables name the source in use as the one
    // chosen in place of the refused tables.
    w.value(sameFile && site.tables.chosenInstead == site.source);
    w.key("notes");
    w.beginArray();
    for (const std::string& note : rainfallSourceNotes(site)) w.value(note);
    w.endArray();
}
}  // namespace

void writeSourceJson(JsonWriter& w, const StormSite& site) {
    w.key("source");
    w.beginObject();
    w.key("kind");
    w.value(rainfallSourceKey(site.source));
    w.key("line");
    w.value(rainfallSourceLine(site));
    w.key("figures");
    w.beginObject();
    // Stays empty for FSR, so the origin key is still written, with an empty value.
    std::string origin;
    switch (site.source) {
        case RainfallSourceKind::fsr:
            w.key("m560");
            w.value(site.m560Rainfall);
            w.key("r");
            w.value(site.ratio);
            w.key("region");
            // englandAndWales gives "ew" and every other region gives "sni".
            w.value(site.region == Region::englandAndWales ? "ew" : "sni");
            break;
        case RainfallSourceKind::feh99: {
            const Feh99Parameters& p = site.feh99;
            // The figures must stay in the order of kFeh99ParameterNames, and the loop runs over
            // that list's length, so it cannot name more than these six.
            const double v[] = {p.c, p.d1, p.d2, p.d3, p.e, p.f};
            for (std::size_t i = 0; i < kFeh99ParameterNames.size(); ++i) {
                w.key(kFeh99ParameterNames[i]);
                w.value(v[i]);
            }
            origin = site.feh99Origin;
            break;
        }
        case RainfallSourceKind::feh13:
        case RainfallSourceKind::feh22: {
            // With the table absent, both keys are still written, each with an empty array.
            const auto& t =
                site.source == RainfallSourceKind::feh13 ? site.tables.feh13 : site.tables.feh22;
            for (const auto& [key, values] :
                 {std::pair{"durations", t ? t->durations : std::vector<double>{}},
                  std::pair{"returnPeriods", t ? t->returnPeriods : std::vector<double>{}}}) {
                w.key(key);
                w.beginArray();
                for (double v : values) w.value(v);
                w.endArray();
            }
            origin = site.tables.origin;
            break;
        }
    }
    w.endObject();
    w.key("origin");
    w.value(origin);
    writeProvenanceJson(w, site);
    w.key("returnPeriod");
    w.value(site.returnPeriod);
    w.endObject();
}

void writeEventsJson(JsonWriter& w, const DesignCheck& check) {
    maybe(w, "provided", check.provided);
    w.key("events");
    w.beginArray();
    for (const EventResult& e : check.events) {
        w.beginObject();
        w.key("name");
        w.value(stormEventName(e.kind));
        w.key("key");
        w.value(stormEventKey(e.kind));
        w.key("returnPeriod");
        w.value(e.event.returnPeriod);
        w.key("allowance");
        w.value(e.event.allowancePercent);
        w.key("verdict");
        w.value(verdictKey(e.verdict));
        w.key("reason");
        w.value(eventReason(check, e));
        // Null when the event's storage could not be worked; its figures then become null,
        // longestStormGoverns false, and rows an empty array.
        const EventStorage* s = e.storage ? &*e.storage : nullptr;
        // The duration that needs the most storage of the soakaway on show; where it is the
        // longest the source gives, the need is only a least figure.
        maybe(w, "criticalMinutes", s ? std::optional(s->rows[s->critical].minutes) : std::nullopt);
        maybe(w, "needed", s ? std::optional(s->needed) : std::nullopt);
        w.key("longestStormGoverns");
        w.value(s && s->longestGoverns());
        // provided is written again inside each event, as well as once beside the events array.
        maybe(w, "provided", check.provided);
        w.key("exceedance");
        w.value(e.exceedance);
        w.key("rows");
        w.beginArray();
        if (s)
            for (const EventRow& row : s->rows) {
                w.beginObject();
                w.key("minutes");
                w.value(row.minutes);
                w.key("needed");
                w.value(row.needed);
                w.endObject();
            }
        w.endArray();
        w.endObject();
    }
    w.endArray();
}

// The key is written first and every case then writes exactly one value.
void writeOnShow(JsonWriter& w, const char* key, OnShowVerdict verdict) {
    w.key(key);
    switch (verdict) {
        case OnShowVerdict::holds:
            return w.value("pass");
        case OnShowVerdict::short_:
            return w.value("fail");
        case OnShowVerdict::notJudged:
            return w.null();
    }
}

}  // namespace varnholt

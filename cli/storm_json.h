#pragma once

#include "engine/design_check.h"
#include "json_writer.h"

namespace varnholt {

// "source": the kind, the figures the storms came from, where they came from (the file, empty
// when typed; and what the file's figures stand for: "provenance" with their kind, place, grid
// reference and area in km2), the tables that file had refused, whether the source was taken in
// their place, the lines under the source ("notes") and the return period of the table's storms.
void writeSourceJson(JsonWriter& w, const StormSite& site);

// "provided" and "events": each event's figures, its verdict and the storage needed by
// duration; null figures where the event could not be worked.
void writeEventsJson(JsonWriter& w, const DesignCheck& check);

// Whether the soakaway on show holds a row's storm: "pass", "fail", or null with none on show.
void writeOnShow(JsonWriter& w, const char* key, OnShowVerdict verdict);

}  // namespace varnholt

// Guards what the record says of where its storms come from: the kind of figures (catchment
// average, point, or not stated where the file does not say), the file's grid reference and
// area, a warning wherever the figures are not a point value at the site, and the tables the
// file had refused with the source taken in their place. A catchment average over a river's
// catchment, applied to a roof without a word, is the fault guarded against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/critical_storm_text.h"
#include "engine/design_check_text.h"
#include "engine/rainfall_provenance_text.h"

namespace varnholt {
namespace {

// Each case builds a StormSite through the two helpers, places it in DesignCheckInputs and reads
// back the lines of designCheckAllowanceLines. The last two lines, the climate change and urban
// creep allowances, are checked only by their openings and then dropped, so each case's expected
// vector holds just what is said of the storm source. Refusals reach the text through the site's
// FehDepthTables, whose origin decides whether they belong to the file in use. The second test
// calls rainfallPlaceText directly for each mix of extent, grid reference and area.
DepthTable maunLike() {
    return {{1.3, 100000}, {0.083, 240}, {{3, 46.8}, {68.9, 346.3}}};
}

// The area 30.5625 is written as "30.56 km2" in the expected lines, and 84.6925 further down as
// "84.69 km2".
const RainfallProvenance kMaun{RainfallExtent::catchmentAverage, "SK55976362", 30.5625};
constexpr const char* kPointAsked = "a point value at the site is usually asked for.";

// A named case, so that a failing comparison traces back to its site.
struct Case {
    const char* what;
    StormSite site;
    std::vector<std::string> lines;  // the record's allowance lines before the allowances
};

// Only the source kind and tables are set, leaving the FEH99 fields at their defaults for table
// sources.
StormSite tableSite(RainfallSourceKind source, FehDepthTables tables) {
    StormSite s;
    s.source = source;
    s.tables = std::move(tables);
    return s;
}

StormSite feh99Site(std::string file, RainfallProvenance p, FehDepthTables tables = {}) {
    StormSite s;
    s.source = RainfallSourceKind::feh99;
    s.feh99 = {-0.026, 0.316, 0.395, 0.301, 0.304, 2.417};
    s.feh99Origin = std::move(file);
    s.feh99Provenance = std::move(p);
    s.tables = std::move(tables);
    return s;
}

// The table text reads maunLike's first pair as return periods and its second as durations, giving
// "durations 0.083 to 240 hours, return periods 1.3 to 100000 years".
TEST(RainfallProvenanceText, TheRecordNamesWhatTheFiguresStandForAndWarnsOffACatchmentAverage) {
    using K = RainfallSourceKind;
    // When both tables are refused and FEH99 is chosen instead, the FEH22 reason is listed before
    // the FEH13 one, joined by "; ".
    const std::string refused22 = "web.xml, <CatchmentAverageDDF2022Values>: the depths fall";
    const std::string refused13 = "web.xml, <CatchmentAverageDDF2013Values>: the depths fall";
    const std::string parameters = "c -0.026, d1 0.316, d2 0.395, d3 0.301, e 0.304, f 2.417";
    // A warning follows whenever the extent is a catchment average or not stated. A point value,
    // or typed figures with no provenance, has no warning line.
    const Case cases[] = {
        {"the Maun table",
         tableSite(K::feh13, {.feh13 = maunLike(), .origin = "maun.xml", .provenance = kMaun}),
         {"Storms: FEH13 depth table, catchment average (maun.xml; catchment at grid reference "
          "SK55976362, 30.56 km2): durations 0.083 to 240 hours, return periods 1.3 to 100000 "
          "years",
          std::string("Warning: the FEH13 depths are a catchment average over 30.56 km2; ") +
              kPointAsked}},
        {"a CSV table",
         tableSite(K::feh22, {.feh13 = maunLike(), .feh22 = maunLike(), .origin = "t.csv"}),
         {"Storms: FEH22 depth table, kind not stated (t.csv): durations 0.083 to 240 hours, "
          "return periods 1.3 to 100000 years",
          std::string("Warning: whether the FEH22 depths are a catchment average or a point "
                      "value is not stated; ") +
              kPointAsked}},
        {"the 1 km point",
         feh99Site("maun.xml", {RainfallExtent::point, "SK560640", std::nullopt}),
         {"Storms: FEH99, 1 km point (maun.xml; point at grid reference SK560640): " + parameters}},
        {"a catchment average without its place",
         feh99Site("old.xml", {RainfallExtent::catchmentAverage, "", std::nullopt}),
         {"Storms: FEH99, catchment average (old.xml): " + parameters,
          std::string("Warning: the FEH99 parameters are a catchment average; ") + kPointAsked}},
        {"typed", feh99Site("", {}), {"Storms: FEH99 (typed): " + parameters}},
        {"FEH99 taken in place of both tables",
         feh99Site("web.xml", {RainfallExtent::catchmentAverage, "SH 78600 58100", 84.6925},
                   {.origin = "web.xml",
                    .feh13Refused = refused13,
                    .feh22Refused = refused22,
                    .chosenInstead = K::feh99}),
         {"Storms: FEH99, catchment average (web.xml; catchment at grid reference SH 78600 "
          "58100, 84.69 km2): " +
              parameters,
          "Source chosen automatically: FEH99, because the file's FEH22 and FEH13 tables were "
          "refused: " +
              refused22 + "; " + refused13,
          std::string("Warning: the FEH99 parameters are a catchment average over 84.69 km2; ") +
              kPointAsked}},
        // Asked for by name, the source is no replacement; the refusal is still said.
        {"FEH13 asked for beside a refused FEH22",
         tableSite(K::feh13, {.feh13 = maunLike(),
                              .origin = "web.xml",
                              .provenance = {RainfallExtent::point, "", std::nullopt},
                              .feh22Refused = refused22}),
         {"Storms: FEH13 depth table, 1 km point (web.xml): durations 0.083 to 240 hours, return "
          "periods 1.3 to 100000 years",
          "The file's FEH22 table was refused: " + refused22}},
        {"the refused table chosen again",
         tableSite(K::feh22, {.origin = "web.xml",
                              .provenance = kMaun,
                              .feh22Refused = refused22,
                              .chosenInstead = K::feh99}),
         {"Storms: FEH22 depth table, catchment average (web.xml; catchment at grid reference "
          "SK55976362, 30.56 km2): refused",
          "The file's FEH22 table was refused: " + refused22}},
        // Another file's refusals are not this one's.
        {"FEH99 of another file",
         feh99Site("point.xml", {RainfallExtent::point, "", std::nullopt},
                   {.origin = "web.xml", .feh22Refused = refused22, .chosenInstead = K::feh99}),
         {"Storms: FEH99, 1 km point (point.xml): " + parameters}},
    };
    // Each site is copied into fresh inputs, so no case sees another's provenance or refusals.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignCheckInputs inputs;
        inputs.site = c.site;
        std::vector<std::string> lines = designCheckAllowanceLines(inputs, nullptr);
        // The allowances follow the source and what is said of it.
        ASSERT_GE(lines.size(), 2u);
        // These two are popped from the back, so the comparison below would fail if the source
        // lines were not all placed ahead of the allowances.
        EXPECT_TRUE(lines.back().starts_with("Urban creep allowance")) << lines.back();
        lines.pop_back();
        EXPECT_TRUE(lines.back().starts_with("Climate change allowance")) << lines.back();
        lines.pop_back();
        EXPECT_EQ(lines, c.lines);
    }
}

// The grid reference takes a lead word from the extent: "catchment", "point", or none when not
// stated. An area is said only for a catchment average, so the point with area 5 drops it. With
// neither a reference nor a catchment area, the text is empty.
TEST(RainfallProvenanceText, APlaceIsSaidOnlyAsTheFileGivesIt) {
    const struct {
        RainfallProvenance p;
        const char* place;
    } cases[] = {
        {kMaun, "catchment at grid reference SK55976362, 30.56 km2"},
        {{RainfallExtent::catchmentAverage, "", 0.004}, "catchment of 0.004 km2"},
        {{RainfallExtent::point, "SK560640", 5}, "point at grid reference SK560640"},
        {{RainfallExtent::notStated, "SK1", std::nullopt}, "at grid reference SK1"},
        {{RainfallExtent::point, "", std::nullopt}, ""},
        {{}, ""},
    };
    // A default RainfallProvenance, like a point without a reference, gives an empty place.
    for (const auto& c : cases) EXPECT_EQ(rainfallPlaceText(c.p), c.place);
}

}  // namespace
}  // namespace varnholt

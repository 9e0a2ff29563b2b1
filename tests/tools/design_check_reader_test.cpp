// Guards the one reader of the design check's inputs that the dialog and the driver share:
// each text lands in its own place of the inputs (a factor of safety in its band and
// consequence, not transposed), the table's defaults are the check's own, an empty text is "not
// known" only where the check can do without it, and a refusal names the box and its input and
// keeps what was there.
#include <gtest/gtest.h>

#include "engine/check_inputs.h"
#include "tools/design_check_reader.h"

namespace varnholt {
namespace {

TEST(DesignCheckReader, ANewProjectsTextsReadAsTheChecksOwnDefaults) {
    DesignCheckInputs in;
    in.site.m560Rainfall = 55;
    in.consequence = Consequence::buildings;
    in.groundwaterDepth = 3;
    in.routedCheck = true;
    DesignCheckReader reader(in);
    ASSERT_TRUE(reader.readTexts(CheckTexts{}, {})) << reader.error();
    const DesignCheckInputs fresh;
    EXPECT_EQ(in.site.source, fresh.site.source);
    EXPECT_EQ(in.site.m560Rainfall, fresh.site.m560Rainfall);
    EXPECT_EQ(in.site.ratio, fresh.site.ratio);
    EXPECT_EQ(in.site.region, fresh.site.region);
    EXPECT_EQ(in.site.returnPeriod, fresh.site.returnPeriod);
    EXPECT_EQ(in.site.allowancePercent, fresh.site.allowancePercent);
    EXPECT_EQ(in.site.urbanCreepPercent, fresh.site.urbanCreepPercent);
    for (StormEventKind kind : {StormEventKind::site, StormEventKind::buildings}) {
        EXPECT_EQ(in.event(kind).returnPeriod, fresh.event(kind).returnPeriod);
        EXPECT_EQ(in.event(kind).allowancePercent, fresh.event(kind).allowancePercent);
    }
    EXPECT_EQ(in.consequence, fresh.consequence);
    EXPECT_EQ(in.fosTable.smallAreaBelow, fresh.fosTable.smallAreaBelow);
    EXPECT_EQ(in.fosTable.largestArea, fresh.fosTable.largestArea);
    EXPECT_EQ(in.fosTable.minimum, fresh.fosTable.minimum);
    EXPECT_FALSE(in.groundwaterDepth);
    EXPECT_FALSE(in.buildingDistance);
    EXPECT_EQ(in.topDepth, fresh.topDepth);
    EXPECT_EQ(in.minimumGroundwaterClearance, fresh.minimumGroundwaterClearance);
    EXPECT_EQ(in.minimumBuildingDistance, fresh.minimumBuildingDistance);
    EXPECT_EQ(in.routing.event, fresh.routing.event);
    EXPECT_EQ(in.routing.minutes, fresh.routing.minutes);
    EXPECT_EQ(in.routing.area, fresh.routing.area);
    EXPECT_EQ(in.routing.step, fresh.routing.step);
    EXPECT_FALSE(in.routedCheck);
}

TEST(DesignCheckReader, EachTextLandsInItsOwnPlace) {
    CheckTexts texts;
    for (const auto& [key, text] : {std::pair{"creep", "10"},
                                    {"topdepth", "0.4"},
                                    {"leastgroundwater", "1.5"},
                                    {"leastbuilding", "6"},
                                    {"minimumfos23", "7"},
                                    {"largearea", "2000"},
                                    {"siteallowance", "25"},
                                    {"region", "scotland"},
                                    {"consequence", "none"},
                                    {"building", "4"}})
        ASSERT_TRUE(texts.set(key, text)) << key;
    DesignCheckInputs in;
    DesignCheckReader reader(in);
    ASSERT_TRUE(reader.readTexts(texts, {})) << reader.error();
    EXPECT_EQ(in.site.urbanCreepPercent, 10);
    EXPECT_EQ(in.topDepth, 0.4);
    EXPECT_EQ(in.minimumGroundwaterClearance, 1.5);
    EXPECT_EQ(in.minimumBuildingDistance, 6);
    EXPECT_EQ(in.fosTable.minimum[1][2], 7);
    EXPECT_NE(in.fosTable.minimum[2][1], 7);
    EXPECT_EQ(in.fosTable.largestArea, 2000);
    EXPECT_EQ(in.siteEvent.allowancePercent, 25);
    EXPECT_EQ(in.siteEvent.returnPeriod, kSiteEvent.returnPeriod);
    EXPECT_EQ(in.site.region, Region::scotlandAndNIreland);
    EXPECT_EQ(in.consequence, Consequence::noDamage);
    EXPECT_EQ(in.buildingDistance, 4);
}

// The dialog points at the box to mend by the input refused, never by the wording of the
// refusal; the inputs are kept whole.
TEST(DesignCheckReader, ARefusalNamesTheBoxAndItsInputAndKeepsWhatWasThere) {
    struct Case {
        const char* key;
        const char* text;
        const char* message;
    };
    for (const Case& c :
         {Case{"feh99", "1,2", "FEH99 parameters needs 6 numbers separated by commas, not '1,2'"},
          Case{"ratio", "0.3x", "Ratio r: '0.3x' is not a number."},
          Case{"topdepth", "", "Depth to the top of the soakaway: '' is not a number."},
          Case{"consequence", "grave",
               "Consequence of failure: 'grave' is not one of none, minor, buildings."},
          Case{"routeevent", "sometime",
               "Routed event: 'sometime' is not one of design, site, buildings."}}) {
        SCOPED_TRACE(c.key);
        CheckTexts texts;
        ASSERT_TRUE(texts.set("source", "feh99"));
        ASSERT_TRUE(texts.set("feh99", "-0.02575, 0.34137, 0.40003, 0.30591, 0.30806, 2.495"));
        ASSERT_TRUE(texts.set("m560", "30"));
        ASSERT_TRUE(texts.set(c.key, c.text));
        DesignCheckInputs in;
        DesignCheckReader reader(in);
        EXPECT_FALSE(reader.readTexts(texts, {}));
        EXPECT_EQ(reader.error(), c.message);
        EXPECT_EQ(reader.refusedKey(), c.key);
        EXPECT_EQ(in.site.source, RainfallSourceKind::fsr) << "kept";
        EXPECT_EQ(in.site.m560Rainfall, StormSite{}.m560Rainfall) << "kept";
    }
}

TEST(DesignCheckReader, AnEmptyTextIsNotKnownOnlyWhereTheCheckCanDoWithoutIt) {
    DesignCheckInputs in;
    in.groundwaterDepth = 3;
    DesignCheckReader reader(in);
    CheckTexts texts;
    ASSERT_TRUE(texts.set("groundwater", "  "));
    ASSERT_TRUE(reader.readTexts(texts, {})) << reader.error();
    EXPECT_FALSE(in.groundwaterDepth);
    // FEH99's parameters are wanted only when they are the source.
    ASSERT_TRUE(texts.set("source", "feh99"));
    EXPECT_FALSE(reader.readTexts(texts, {}));
    EXPECT_EQ(reader.refusedKey(), "feh99");
}

}  // namespace
}  // namespace varnholt

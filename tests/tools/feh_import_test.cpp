// Guards what an FEH file's import takes and what it tells: a refused depth table is never
// passed over in silence, the source taken in its place when none was asked for is named as
// such, one asked for by name is refused with its table's own reason, and what the figures
// stand for and where goes into the project with them.
#include "tools/feh_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace varnholt {
namespace {

std::string dataFile(const std::string& name) {
    std::ifstream in(std::string(VARNHOLT_FEH_DATA_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Maun export with the second row of a table's <Depths> given the first row's duration, so
// that its durations no longer rise: FEH22's alone, or both tables'.
std::string maunWithRepeatedDuration(bool feh13Too) {
    std::string xml = dataFile("028115-maun-at-mansfield.xml");
    for (const char* group :
         {"<CatchmentAverageDDF2022Values>", "<CatchmentAverageDDF2013Values>"}) {
        if (!feh13Too && std::string(group).find("2013") != std::string::npos) continue;
        const std::size_t row = xml.find("duration=\"0.25\"", xml.find(group));
        xml.replace(row, 15, "duration=\"0.083\"");
    }
    return xml;
}

constexpr const char* kRepeated =
    "the durations must rise from one to the next; 0.083 hours "
    "follows 0.083 hours";
constexpr const char* kFalling =
    "the depth 117.8 mm for 1 hour at 31000 years is less than 120.3 mm for 0.75 hours: depths "
    "must not fall as the duration lengthens";

std::string refusal(const std::string& file, const char* group, const char* why) {
    return file + ", <CatchmentAverageDDF" + group + "Values>: " + why;
}

struct Case {
    const char* what;
    std::string file;  // its name
    std::string contents;
    RainfallSourceKind asked;
    RainfallSourceKind taken;
    std::vector<std::string> notes;
};

TEST(FehImport, EveryRefusedTableIsToldAndTheSourceTakenInItsPlaceIsNamed) {
    using K = RainfallSourceKind;
    const std::string web = "web-service-export-2025.xml", maun = "maun.xml";
    const std::string web22 = refusal(web, "2022", kFalling),
                      web13 = refusal(web, "2013", kFalling);
    const std::string maun22 = refusal(maun, "2022", kRepeated),
                      maun13 = refusal(maun, "2013", kRepeated);
    const Case cases[] = {
        {"the newest table", maun, dataFile("028115-maun-at-mansfield.xml"), K::fsr, K::feh22, {}},
        {"a CSV table", "t.csv", "hours,2,100\n1,10,30\n24,40,90\n", K::fsr, K::feh22, {}},
        {"both tables refused, none asked for",
         web,
         dataFile(web),
         K::fsr,
         K::feh99,
         {"Source chosen automatically: FEH99, because the file's FEH22 and FEH13 tables were "
          "refused: " +
          web22 + "; " + web13}},
        {"FEH99 asked for by name",
         web,
         dataFile(web),
         K::feh99,
         K::feh99,
         {"The file's FEH22 table was refused: " + web22,
          "The file's FEH13 table was refused: " + web13}},
        {"FEH22 refused, none asked for",
         maun,
         maunWithRepeatedDuration(false),
         K::fsr,
         K::feh13,
         {"Source chosen automatically: FEH13, because the file's FEH22 table was refused: " +
          maun22}},
        {"FEH22 refused, FEH13 asked for",
         maun,
         maunWithRepeatedDuration(false),
         K::feh13,
         K::feh13,
         {"The file's FEH22 table was refused: " + maun22}},
        {"both refused in the Maun export",
         maun,
         maunWithRepeatedDuration(true),
         K::fsr,
         K::feh99,
         {"Source chosen automatically: FEH99, because the file's FEH22 and FEH13 tables were "
          "refused: " +
          maun22 + "; " + maun13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CheckTexts texts;
        FehDepthTables tables;
        const FehImport imported =
            useFehFile(readFehFile(c.contents, c.file), c.file, c.asked, texts, tables);
        EXPECT_EQ(imported.source, c.taken);
        EXPECT_EQ(texts.text("source"), rainfallSourceKey(c.taken));
        EXPECT_EQ(imported.notes, c.notes);
        // Kept with the tables, so that the record says it again after the project reopens.
        EXPECT_EQ(tables.origin, c.file);
        EXPECT_EQ(tables.chosenInstead.has_value(), c.asked == K::fsr && !c.notes.empty());
    }
}

// A table asked for by name that the file had refused is refused with its own reason, taking
// nothing; so is a source the file does not hold.
TEST(FehImport, ATableAskedForByNameThatWasRefusedTakesNothing) {
    using K = RainfallSourceKind;
    const struct {
        std::string contents;
        K asked;
        std::string says;
    } cases[] = {
        {dataFile("web-service-export-2025.xml"), K::feh13, refusal("f.xml", "2013", kFalling)},
        {dataFile("web-service-export-2025.xml"), K::feh22, refusal("f.xml", "2022", kFalling)},
        {maunWithRepeatedDuration(false), K::feh22, refusal("f.xml", "2022", kRepeated)},
        {"hours,2,100\n1,10,30\n24,40,90\n", K::feh99, "f.xml holds no FEH99 parameters"},
    };
    for (const auto& c : cases) {
        CheckTexts texts;
        texts.set("m560", "22");
        FehDepthTables tables{.origin = "before.xml"};
        try {
            useFehFile(readFehFile(c.contents, "f.xml"), "f.xml", c.asked, texts, tables);
            ADD_FAILURE() << c.says;
        } catch (const FehFileError& e) {
            EXPECT_EQ(e.what(), c.says);
        }
        CheckTexts untouched;
        untouched.set("m560", "22");
        EXPECT_EQ(texts, untouched);
        EXPECT_EQ(tables, FehDepthTables{.origin = "before.xml"});
    }
}

// What the figures stand for goes into the project with them: the FEH99 parameters' group,
// grid reference and area into the texts, read back as they were; the tables' with the tables,
// a CSV table's not stated. A file whose tables were all refused still replaces the project's
// tables, so that its refusals are not set beside another file's tables; one without any
// tables leaves them.
TEST(FehImport, WhatTheFiguresStandForIsTakenWithThem) {
    CheckTexts texts;
    FehDepthTables tables;
    useFehFile(readFehFile(dataFile("028115-maun-at-mansfield.xml"), "maun.xml"), "maun.xml",
               RainfallSourceKind::fsr, texts, tables);
    EXPECT_EQ(texts.text("feh99origin"), "maun.xml, catchment average");
    EXPECT_EQ(texts.text("feh99gridref"), "SK55976362");
    EXPECT_EQ(texts.text("feh99area"), "30.5625");
    const Feh99Origin origin = feh99OriginOf(texts);
    EXPECT_EQ(origin.file, "maun.xml");
    EXPECT_EQ(origin.provenance,
              (RainfallProvenance{RainfallExtent::catchmentAverage, "SK55976362", 30.5625}));
    EXPECT_EQ(tables.provenance, origin.provenance);

    useFehFile(readFehFile(dataFile("web-service-export-2025.xml"), "web.xml"), "web.xml",
               RainfallSourceKind::feh99, texts, tables);
    EXPECT_EQ(tables.origin, "web.xml");
    EXPECT_FALSE(tables.feh13 || tables.feh22);
    EXPECT_FALSE(tables.feh13Refused.empty() || tables.feh22Refused.empty());

    const std::string point =
        "<FEHDescriptors><PointDDFValues ngr=\"SK560640\"><c_1_km>-0.026</c_1_km>"
        "<d1_1_km>0.316</d1_1_km><d2_1_km>0.395</d2_1_km><d3_1_km>0.301</d3_1_km>"
        "<e_1_km>0.304</e_1_km><f_1_km>2.417</f_1_km></PointDDFValues></FEHDescriptors>";
    const FehDepthTables before = tables;
    useFehFile(readFehFile(point, "point.xml"), "point.xml", RainfallSourceKind::fsr, texts,
               tables);
    EXPECT_EQ(tables, before);
    EXPECT_EQ(texts.text("feh99area"), "");
    EXPECT_EQ(feh99OriginOf(texts).file, "point.xml");
    EXPECT_EQ(feh99OriginOf(texts).provenance,
              (RainfallProvenance{RainfallExtent::point, "SK560640", std::nullopt}));

    useFehFile(readFehFile("hours,2,100\n1,10,30\n24,40,90\n", "t.csv"), "t.csv",
               RainfallSourceKind::feh13, texts, tables);
    EXPECT_EQ(tables.provenance, RainfallProvenance{});
    EXPECT_EQ(tables.feh22Refused, "");

    // A project kept before the grid reference was: its group's words still say the kind.
    CheckTexts older;
    older.set("feh99origin", "maun.xml, 1 km point");
    EXPECT_EQ(feh99OriginOf(older).provenance.extent, RainfallExtent::point);
    EXPECT_EQ(feh99OriginOf(older).file, "maun.xml");
}

}  // namespace
}  // namespace varnholt

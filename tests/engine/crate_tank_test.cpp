// Guards the crate tank: whole units rounded up (a size on a boundary stays, one just over it
// takes another unit), the sizing with the crates' void ratio and the rounded tank, the rule
// that the field being typed in is never rewritten, and that the window shows the tank that is
// built: in the drawing and the 3D captions while a typed text stands, and in the field itself
// once it is left.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/critical_storm.h"
#include "engine/design.h"
#include "engine/errors.h"
#include "engine/trench_fill.h"
#include "engine/trench_sizing.h"
#include "started_design.h"

namespace varnholt {
namespace {

using testing::enter;
using testing::enterWorkedInputs;
using testing::start;

TEST(CrateRounding, WholeUnitsCoverTheSizeAndABoundaryStays) {
    struct Case {
        double size, unit;
        long long units;
    };
    for (const Case& c : {Case{3, 1, 3},
                          {3.0000000001, 1, 3},  // what floating point leaves on a boundary
                          {3.001, 1, 4},
                          {2.999, 1, 3},
                          {0.1 * 3, 0.1, 3},
                          {1.2, 0.4, 3},  // 2.9999999999999996 units as divided
                          {1.21, 0.4, 4},
                          {0.0001, 0.5, 1},
                          {0, 0.5, 0},
                          {-1, 0.5, 0}}) {
        SCOPED_TRACE(std::to_string(c.size) + " / " + std::to_string(c.unit));
        EXPECT_EQ(unitsToCover(c.size, c.unit), c.units);
    }
    // The size of the units is clean, so the display cut shows it whole.
    EXPECT_EQ(displayText(sizeOfUnits(3, 0.7)), "2.1");
    EXPECT_EQ(displayText(sizeOfUnits(7, 0.1)), "0.7");
}

TEST(CrateRounding, EachSideOfTheTankRoundsOnItsOwn) {
    const CrateUnit unit{1.0, 0.5, 0.4, 0.95};
    struct Case {
        const char* what;
        double length, width, depth;
        const char* units;
        const char* size;
        const char* line;  // on screen
    };
    for (const Case& c :
         {Case{"all on boundaries", 10, 1, 1.2, "10 x 2 x 3 = 60 units", "10.00 x 1.00 x 1.20 m",
               "10 \u00d7 2 \u00d7 3 = 60 units, 10.00 \u00d7 1.00 \u00d7 1.20 m"},
          {"length just over", 10.001, 1, 1.2, "11 x 2 x 3 = 66 units", "11.00 x 1.00 x 1.20 m",
           "11 \u00d7 2 \u00d7 3 = 66 units, 11.00 \u00d7 1.00 \u00d7 1.20 m"},
          {"width just over", 10, 1.001, 1.2, "10 x 3 x 3 = 90 units", "10.00 x 1.50 x 1.20 m",
           "10 \u00d7 3 \u00d7 3 = 90 units, 10.00 \u00d7 1.50 \u00d7 1.20 m"},
          {"depth just over", 10, 1, 1.201, "10 x 2 x 4 = 80 units", "10.00 x 1.00 x 1.60 m",
           "10 \u00d7 2 \u00d7 4 = 80 units, 10.00 \u00d7 1.00 \u00d7 1.60 m"},
          {"below one unit", 0.3, 0.2, 0.1, "1 x 1 x 1 = 1 unit", "1.00 x 0.50 x 0.40 m",
           "1 \u00d7 1 \u00d7 1 = 1 unit, 1.00 \u00d7 0.50 \u00d7 0.40 m"}}) {
        SCOPED_TRACE(c.what);
        const CrateTank tank = crateTankFor(unit, c.length, c.width, c.depth);
        EXPECT_EQ(tank.unitsText(), c.units);
        EXPECT_EQ(tank.sizeText(), c.size);
        EXPECT_EQ(tank.lineText(), c.line);
    }
}

class CrateSizing : public ::testing::Test {
protected:
    void SetUp() override {
        start(design);
        design.write(Field::txtfill, kCratesFillText);
        enterWorkedInputs(design);
        enter(design, {{Field::txtdepth, "1"}, {Field::lblwid, "0.6"}});
    }
    const DesignRecord& record() const { return design.record(); }
    const std::string& text(Field f) const { return record().text(f); }
    TrenchLoad load() const { return trenchLoadOf(record()); }

    Design design;
};

TEST_F(CrateSizing, TheTypedLengthStandsAndTheTankIsRoundedAroundIt) {
    design.write(Field::txtlength, "");
    for (char key : std::string_view("10.3")) ASSERT_TRUE(design.type(Field::txtlength, key));
    EXPECT_EQ(text(Field::txtlength), "10.3");
    EXPECT_EQ(text(Field::lblwid), "0.5");    // one unit across holds it
    EXPECT_EQ(text(Field::txtdepth), "1.2");  // 1 m is three layers of 0.4 m
    // The tank built is 11 units long, and its half-empty time is the one shown.
    EXPECT_DOUBLE_EQ(record().trench.length, 11);
    EXPECT_DOUBLE_EQ(record().trench.halfEmptyTime, trenchHalfEmptyHours(load(), 11, 0.5, 1.2));
    EXPECT_EQ(text(Field::lbltime), "6.31");
}

TEST_F(CrateSizing, ATypedDepthStandsWhileTheTankTakesWholeLayers) {
    design.write(Field::txtlength, "4");
    design.write(Field::txtdepth, "");
    for (char key : std::string_view("0.9")) ASSERT_TRUE(design.type(Field::txtdepth, key));
    EXPECT_EQ(text(Field::txtdepth), "0.9");
    EXPECT_DOUBLE_EQ(record().trench.depth, 1.2);
}

// A write by the program runs the chain, which settles on whole units: the shortest tank
// that holds the storm for the width it shows.
TEST_F(CrateSizing, AWrittenLengthSettlesOnTheShortestWholeUnitTank) {
    design.write(Field::txtlength, "10");
    EXPECT_EQ(text(Field::txtlength), "4");
    EXPECT_EQ(text(Field::lblwid), "0.5");
    EXPECT_EQ(text(Field::txtdepth), "1.2");
    const double needed = solveTrenchLength(load(), 0.5, 1.2);
    EXPECT_GT(needed, 3);
    EXPECT_LE(needed, 4);
    EXPECT_DOUBLE_EQ(record().trench.halfEmptyTime, trenchHalfEmptyHours(load(), 4, 0.5, 1.2));
}

TEST_F(CrateSizing, TheCratesVoidRatioIsTheTrenchsAndTheRingKeepsItsGravel) {
    design.write(Field::txtlength, "4");
    const StormDesign d = stormDesignOf(record());
    EXPECT_DOUBLE_EQ(d.trench.voidRatio, 0.95);
    EXPECT_DOUBLE_EQ(d.ring.voidRatio, 0.3);
    EXPECT_DOUBLE_EQ(record().sizing.trenchVoidRatio, 0.95);
    EXPECT_DOUBLE_EQ(record().sizing.voidRatio, 0.3);
    design.write(Field::txtfill, kGravelFillText);
    EXPECT_DOUBLE_EQ(stormDesignOf(record()).trench.voidRatio, 0.3);
}

// The status bar names the ratio the trench is sized with, beside the gravel's.
TEST_F(CrateSizing, TheStatusBarNamesTheCratesVoidRatio) {
    design.optionsAccepted();
    EXPECT_EQ(record().status.voidRatio, "Void Ratio = 0.3, crates 0.95");
    design.write(Field::txtfill, kGravelFillText);
    design.optionsAccepted();
    EXPECT_EQ(record().status.voidRatio, "Void Ratio = 0.3");
}

// The cross-section shows a joint at each unit across and each layer up, evenly inside the
// face; the 3D view gets the units along, up and across. Gravel shows none.
TEST_F(CrateSizing, TheElevationAndTheSceneShowTheUnitsJoints) {
    design.write(Field::txtlength, "4");
    design.write(Field::lblwid, "");
    for (char key : std::string_view("1.5")) ASSERT_TRUE(design.type(Field::lblwid, key));
    const Rect& face = design.trenchElevation().shapes().face;
    ASSERT_EQ(face.width, 150);
    ASSERT_EQ(face.height, 120);
    const auto joints = design.trenchElevation().crateJoints();
    ASSERT_EQ(joints.size(), 4u);
    const int right = face.left + face.width - 2, bottom = face.top + face.height - 2;
    using J = TrenchElevation::Joint;
    for (auto [joint, from, to] :
         {std::tuple{joints[0], Point{face.left + 50, face.top + 1}, Point{face.left + 50, bottom}},
          {joints[1], Point{face.left + 100, face.top + 1}, Point{face.left + 100, bottom}},
          {joints[2], Point{face.left + 1, face.top + 40}, Point{right, face.top + 40}},
          {joints[3], Point{face.left + 1, face.top + 80}, Point{right, face.top + 80}}}) {
        const J j = joint;
        EXPECT_EQ(j.from, from);
        EXPECT_EQ(j.to, to);
    }
    const CrateTank tank = *crateTankOf(record());
    EXPECT_EQ(design.scene().crateUnits,
              (std::array<long long, 3>{tank.along, tank.layers, tank.across}));
    EXPECT_EQ(tank.across, 3);
    design.trenchElevation().faceMoved({0, 0}, false);  // pointing at the face
    EXPECT_EQ(design.trenchElevation().shapes().hint, "Void Ratio = 0.95, Factor of Safety = 1");

    design.write(Field::txtfill, kGravelFillText);
    design.refreshView();
    EXPECT_TRUE(design.trenchElevation().crateJoints().empty());
    EXPECT_EQ(design.scene().crateUnits, (std::array<long long, 3>{}));
}

// The report: with crates, 2.3 typed into the length stood in the field and in the 3D
// caption, while the half-empty time (5.65 h), the 3D units and the data sheet were for the
// 3 m tank that is built. While typing the text stands and the drawing, the 3D box and the
// captions show the tank; leaving the field puts the tank's length into it, and the
// write-back it starts finds every other text as it was.
TEST(CrateLeaving, ATypedLengthShowsAsTheTankAndTakesItsSizeWhenLeft) {
    Design design;
    start(design);
    design.write(Field::txtfill, kCratesFillText);
    enterWorkedInputs(design);
    enter(design, {{Field::txtdepth, "1.5"}, {Field::lblwid, "0.5"}});
    for (char key : std::string_view("2.3")) ASSERT_TRUE(design.type(Field::txtlength, key));
    const DesignRecord& record = design.record();
    const SceneModel& scene = design.scene();
    EXPECT_EQ(record.text(Field::txtlength), "2.3");
    EXPECT_EQ(record.text(Field::txtdepth), "1.6");
    EXPECT_EQ(record.text(Field::lblwid), "0.5");
    EXPECT_EQ(record.text(Field::lbltime), "5.65");
    EXPECT_EQ(crateTankOf(record)->lineText(),
              "3 \u00d7 1 \u00d7 4 = 12 units, 3.00 \u00d7 0.50 \u00d7 1.60 m");
    EXPECT_EQ(scene.caption(SceneCaptionId::GLtxtlength), "Length = 3m");
    EXPECT_EQ(scene.caption(SceneCaptionId::GLtxtwidth), "Width = 0.5m");
    EXPECT_EQ(scene.caption(SceneCaptionId::GLtxtdepth), "Depth = 1.6m");
    EXPECT_EQ(scene.node(SceneNodeId::GLTrench).extent, (Vec3{3, 1.6f, 0.5f}));
    EXPECT_EQ(design.trenchElevation().shapes().face.height, 160);

    const DesignRecord typed = record;
    design.leave(Field::txtlength);
    EXPECT_EQ(record.text(Field::txtlength), "3");
    for (Field f : {Field::lblwid, Field::txtdepth, Field::lbltime})
        EXPECT_EQ(record.text(f), typed.text(f)) << nameOf(f);
    EXPECT_DOUBLE_EQ(record.trench.length, 3);
    EXPECT_DOUBLE_EQ(record.trench.halfEmptyTime, typed.trench.halfEmptyTime);
    EXPECT_EQ(scene.caption(SceneCaptionId::GLtxtlength), "Length = 3m");
}

// Leaving each dimension's field: the field takes the whole-unit size of what it holds, the
// write-back settles with the other fields on the same tank, and leaving again, or a pass
// that sizes nothing, changes nothing. With gravel leaving changes nothing at all.
TEST(CrateLeaving, EachDimensionTakesItsWholeUnitSizeAndTheTrenchSettles) {
    struct Case {
        const char* fill;
        Field field;
        const char* keys;
        const char* left;  // the field's text once left
    };
    for (const Case& c : {Case{kCratesFillText, Field::txtlength, "2.3", "3"},
                          {kCratesFillText, Field::txtlength, "3", "3"},
                          {kCratesFillText, Field::txtlength, "3.00", "3"},
                          {kCratesFillText, Field::lblwid, "0.7", "1"},
                          {kCratesFillText, Field::txtdepth, "1.3", "1.6"},
                          {kGravelFillText, Field::txtlength, "2.3", "2.3"},
                          {kGravelFillText, Field::lblwid, "0.7", "0.7"},
                          {kGravelFillText, Field::txtdepth, "1.3", "1.3"}}) {
        SCOPED_TRACE(std::string(c.fill) + " " + std::string(nameOf(c.field)) + " " + c.keys);
        Design design;
        start(design);
        design.write(Field::txtfill, c.fill);
        enterWorkedInputs(design);
        enter(design, {{Field::txtdepth, "1.5"}, {Field::lblwid, "0.5"}, {Field::txtlength, "3"}});
        design.write(c.field, "");
        for (char key : std::string_view(c.keys)) ASSERT_TRUE(design.type(c.field, key));
        const DesignRecord& record = design.record();
        ASSERT_EQ(record.text(c.field), c.keys);
        const DesignRecord typed = record;

        design.leave(c.field);
        EXPECT_EQ(record.text(c.field), c.left);
        for (Field f : {Field::txtlength, Field::lblwid, Field::txtdepth, Field::lbltime})
            if (f != c.field) {
                EXPECT_EQ(record.text(f), typed.text(f)) << nameOf(f);
            }
        if (std::string_view(c.fill) == kCratesFillText) {
            // The fields now say what the sizing took.
            EXPECT_DOUBLE_EQ(record.number(Field::txtlength), record.trench.length);
            EXPECT_DOUBLE_EQ(record.number(Field::lblwid), record.trench.width);
            EXPECT_DOUBLE_EQ(record.number(Field::txtdepth), record.trench.depth);
        }
        const DesignRecord settled = record;
        design.leave(c.field);
        design.refreshView();
        for (Field f : {Field::txtlength, Field::lblwid, Field::txtdepth, Field::lbltime})
            EXPECT_EQ(record.text(f), settled.text(f)) << nameOf(f);
    }
}

// Only the trench's dimensions take whole units; a field that holds no size leaves nothing.
TEST(CrateLeaving, OnlyADimensionHoldingASizeIsRounded) {
    Design design;
    start(design);
    design.write(Field::txtfill, kCratesFillText);
    enter(design, {{Field::txtarea, "2.3"}, {Field::txtdepth, "0"}});
    try {
        design.type(Field::lblwid, '.');  // not yet a number: the pass that reads it stops
    } catch (const ConversionError&) {
    }
    design.leave(Field::txtarea);
    design.leave(Field::txtdepth);
    design.leave(Field::lblwid);
    EXPECT_EQ(design.record().text(Field::txtarea), "2.3");
    EXPECT_EQ(design.record().text(Field::txtdepth), "0");
    EXPECT_EQ(design.record().text(Field::lblwid), ".");
}

TEST_F(CrateSizing, AUnitOfNoSizeLeavesTheTrenchUndrawn) {
    design.write(Field::txtcratewidth, "0");
    design.write(Field::txtlength, "5");
    EXPECT_FALSE(record().flags.trenchdrawable);
}

}  // namespace
}  // namespace varnholt

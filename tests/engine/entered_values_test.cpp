// Guards what the design takes from outside: a number it cannot use or keep (not finite, or far
// outside any soakaway) is refused where it is entered, by the program's own entry and by the
// keys, the field keeping what it had; a rate in exponent form is never emptied for its small
// "e"; and the project's one-line texts stay one line.
#include <gtest/gtest.h>

#include <string>

#include "engine/design.h"
#include "engine/errors.h"
#include "engine/plausible_values.h"
#include "started_design.h"

namespace varnholt {
namespace {

class EnteredValues : public ::testing::Test {
protected:
    void SetUp() override {
        testing::start(design);
        testing::enterWorkedInputs(design);
        testing::enter(design, {{Field::txtdepth, "1.5"}, {Field::lblwid, "0.5"}});
    }
    Design design;
};

TEST_F(EnteredValues, ANumberTheDesignCannotKeepIsRefusedAndTheFieldKeepsItsText) {
    struct Case {
        Field field;
        const char* text;
        const char* says;  // empty: taken
    };
    for (const Case& c : {
             Case{Field::txtarea, "NAN",
                  "'NAN' is not a plausible impermeable area: it must lie "
                  "from 0.01 to 1000000 m2, or be 0."},
             Case{Field::txtarea, "-INF", "impermeable area"},
             Case{Field::txtarea, "-5", "impermeable area"},
             Case{Field::txtrain, "1e308", "rainfall depth: it must lie from 0.0001 to 1 m"},
             Case{Field::txtsinf, "1e-12",
                  "'1e-12' is not a plausible soil infiltration rate: it "
                  "must lie from 1E-9 to 1 m/s, or be 0."},
             Case{Field::txtsinf, "1E-320", "soil infiltration rate"},
             Case{Field::txtsdur, "1e308", "storm duration"},
             Case{Field::txtlength, "1e308", "trench length: it must lie from 0.01 to 10000 m"},
             Case{Field::txtdepth, "INF", "trench depth"},
             Case{Field::lblwid, "1e308", "trench width"},
             Case{Field::txtVRC, "1e308", "runoff coefficient"},
             Case{Field::txtFOS, "1e308", "factor of safety"},
             Case{Field::txtoverflow, "1e308", "overflow"},
             Case{Field::txtcratevr, "0.3", "crates' void ratio: it must lie from 0.5 to 0.99."},
             Case{Field::txtcratelength, "0", "crate unit length"},
             // What a design has, or has not yet, is taken.
             Case{Field::txtarea, "150", ""}, Case{Field::txtarea, "0", ""},
             Case{Field::txtarea, "", ""}, Case{Field::txtsinf, "1E-9", ""},
             Case{Field::txtsdur, "43200", ""},
             Case{Field::txtarea, "abc", ""},  // no number: the conversion says so
         }) {
        SCOPED_TRACE(std::string(c.text));
        const std::string before = design.record().text(c.field);
        if (*c.says) {
            try {
                design.enter(c.field, c.text);
                ADD_FAILURE() << "taken";
            } catch (const ImplausibleValueError& e) {
                EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            }
            EXPECT_EQ(design.record().text(c.field), before);
            continue;
        }
        try {
            design.enter(c.field, c.text);
        } catch (const ConversionError&) {
            // A text that is not a number is written, and its conversion stops the pass.
        }
        EXPECT_EQ(design.record().text(c.field), c.text);
        design.write(c.field, before);
    }
}

// Typed keys: the key that would take a value beyond its field's range is refused, with the
// range on the status bar, as any refused key is.
TEST_F(EnteredValues, AKeyThatWouldLeaveAValueBeyondItsRangeIsRefused) {
    design.write(Field::txtdepth, "");
    for (char key : std::string("100")) ASSERT_TRUE(design.type(Field::txtdepth, key));
    EXPECT_FALSE(design.type(Field::txtdepth, '0'));
    EXPECT_EQ(design.record().text(Field::txtdepth), "100");
    EXPECT_EQ(design.record().status.tips,
              "A plausible trench depth lies from 0.01 to 100 m (or is 0).");
    // Zeros on the way to a small rate pass; the digit that makes it too small does not.
    design.write(Field::txtsinf, "");
    for (char key : std::string("0.000000000")) ASSERT_TRUE(design.type(Field::txtsinf, key));
    EXPECT_FALSE(design.type(Field::txtsinf, '1'));
    EXPECT_TRUE(design.type(Field::txtsinf, '\b'));
    EXPECT_TRUE(design.type(Field::txtsinf, '2'));  // 2E-9
    // A paste of a number too large is refused whole.
    EXPECT_FALSE(design.editText(Field::txtarea, std::string(400, '9')));
    EXPECT_EQ(design.record().text(Field::txtarea), "100");
}

// The program's own rule empties a rate that a stray minus made no number ("1-5"), never one in
// exponent form written with a small "e".
TEST_F(EnteredValues, ARateInExponentFormIsNeverEmptied) {
    struct Case {
        const char* text;
        const char* kept;
    };
    for (const Case& c : {Case{"1e-5", "1e-5"}, Case{"1.5E-5", "1.5E-5"}, Case{"1-5", ""}}) {
        SCOPED_TRACE(c.text);
        design.enter(Field::txtsinf, c.text);
        EXPECT_EQ(design.record().text(Field::txtsinf), c.kept);
    }
}

TEST_F(EnteredValues, TheProjectsTextsStayOneLine) {
    struct Case {
        const char* text;
        const char* kept;
    };
    for (const Case& c : {Case{"a\nb", "a b"}, Case{"a\r\nb", "a b"}, Case{"a\rb\n", "a b "},
                          Case{"Mill Lane", "Mill Lane"}}) {
        for (Field f : {Field::projtit, Field::projnum, Field::desname}) {
            design.enter(f, c.text);
            EXPECT_EQ(design.record().text(f), c.kept);
            EXPECT_TRUE(design.editText(f, c.text));
            EXPECT_EQ(design.record().text(f), c.kept);
        }
    }
}

}  // namespace
}  // namespace varnholt

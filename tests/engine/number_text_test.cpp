// Guards the number rules every field and result goes through: a typed key, a conversion that
// must ignore the locale, and results that are cut, never rounded, so a designer never sees
// a dimension larger than the one worked out.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "german_locale.h"

namespace varnholt {
namespace {

struct ParseCase {
    const char* text;
    double value;
};

TEST(ParseNumber, AcceptsWhatFieldsAndFilesHold) {
    for (const ParseCase& c : {ParseCase{"1.", 1.0},
                               {".5", 0.5},
                               {"0.00001", 0.00001},
                               {"1.5E-5", 0.000015},
                               {"-1.01", -1.01},
                               {" 24 ", 24.0},
                               {"+3", 3.0},
                               {"007", 7.0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(parseNumber(c.text), c.value);
    }
}

TEST(ParseNumber, RefusesWhatIsNotANumberWithTheMessage) {
    for (const char* text : {"", ".", "-", "1,5", "1.2.3", "inf", "nan", "Inf", "+INF", "0x10",
                             "1e", "1e999", "12a", "E5"}) {
        SCOPED_TRACE(text);
        try {
            parseNumber(text);
            ADD_FAILURE() << "converted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

// The desktop program runs under the user's locale (Qt sets it from the environment); a
// German one writes 0,5. Fields and files always use ".".
TEST(ParseNumber, IgnoresTheLocale) {
    const testing::GermanLocale german;
    if (!german.inForce()) GTEST_SKIP() << "localedef could not build a German locale here";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5");  // the locale really is in force
    EXPECT_DOUBLE_EQ(parseNumber("0.5"), 0.5);
    EXPECT_FALSE(tryParseNumber("0,5"));
    EXPECT_EQ(displayText(2.5347), "2.53");
    EXPECT_EQ(generalText(0.000015), "1.5E-5");
}

struct DisplayCase {
    double value;
    const char* shown;
};

TEST(DisplayText, CutsAfterTheSecondDecimal) {
    for (const DisplayCase& c : {DisplayCase{0.5347, "0.53"},
                                 {2.5, "2.5"},
                                 {123.0, "123"},
                                 {-1.016, "-1.01"},
                                 {0.000004, "0.00"},
                                 {12.999, "12.99"},
                                 {3, "3"},
                                 {0.1 + 0.2, "0.3"},
                                 {0.0, "0"},
                                 {-0.0, "0"},
                                 {6.2499999999999991, "6.25"},
                                 {1e20, "100000000000000000000"},
                                 {0.540184453227931, "0.54"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(displayText(c.value), c.shown);
    }
    EXPECT_EQ(displayText(0.0277777777, 4), "0.0277");
}

// A need is never written below itself, nor a figure already on the last place kept above it.
TEST(RoundedUpText, NeverBelowTheValueAndNoHigherThanItMustBe) {
    for (const DisplayCase& c : {DisplayCase{9.7996, "9.8"},
                                 {5.9996, "6"},
                                 {9.8, "9.8"},
                                 {0.1 + 0.2, "0.3"},
                                 {2.001, "2.01"},
                                 {99.999, "100"},
                                 {0.000004, "0.01"},
                                 {0.0, "0"},
                                 {-1.016, "-1.01"},
                                 {12, "12"},
                                 {26.78491, "26.79"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(roundedUpText(c.value), c.shown);
    }
    EXPECT_EQ(roundedUpText(0.12341, 4), "0.1235");
    EXPECT_EQ(roundedUpText(9.5, 0), "10");
}

TEST(PlainAndGeneralText, FifteenDigitsNoTrailingZeros) {
    EXPECT_EQ(plainText(0.1 + 0.2), "0.3");
    EXPECT_EQ(plainText(0.25 + 0.1), "0.35");
    EXPECT_EQ(plainText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(plainText(0.000015), "0.000015");
    for (const DisplayCase& c : {DisplayCase{0.000015, "1.5E-5"},
                                 {0.0001, "0.0001"},
                                 {0.00009, "9E-5"},
                                 {1e15, "1E15"},
                                 {999999999999999.0, "999999999999999"},
                                 {-2.5e-7, "-2.5E-7"},
                                 {0.75, "0.75"},
                                 {1.23, "1.23"},
                                 {2, "2"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(generalText(c.value), c.shown);
    }
}

// What the program shows for a value that is not finite goes into fields and project files,
// and converts back to the same kind of value.
TEST(NonFiniteText, NamesTheFaultAndReadsBack) {
    EXPECT_EQ(displayText(1.0 / 0.0), "INF");
    EXPECT_EQ(displayText(-1.0 / 0.0), "-INF");
    EXPECT_EQ(generalText(std::nan("")), "NAN");
    EXPECT_EQ(parseNumber("INF"), 1.0 / 0.0);
    EXPECT_EQ(parseNumber("-INF"), -1.0 / 0.0);
    EXPECT_TRUE(std::isnan(parseNumber("NAN")));
}

// A file's figure is a field's number but never one that is not finite; its blanks include the
// line ends a file's text keeps.
TEST(FigureOf, TakesAFieldsNumberButNoneThatIsNotFinite) {
    EXPECT_EQ(figureOf(" +2.5\r\n"), 2.5);
    EXPECT_EQ(figureOf("\t-1e3 "), -1000.0);
    // A field's text with a line end is refused: the project file would write it back as a space,
    // and the design that opened again would not be the one saved.
    EXPECT_FALSE(tryParseNumber("\n\n.300"));
    EXPECT_FALSE(tryParseNumber("12\r"));
    for (const char* text : {"NAN", "INF", "-INF", "NaN", "", " \n", "1,5", "1 5", "\v1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(figureOf(text));
    }
    EXPECT_TRUE(isBlank(std::string_view(" \t\r\n")));
    EXPECT_TRUE(isBlank(std::string_view()));
    EXPECT_FALSE(isBlank(std::string_view(" \v ")));
}

// The places of a comma list, so that a count of figures can be checked: an empty place is
// kept wherever it stands, blanks around a figure too.
TEST(SplitAtCommas, KeepsEveryPlace) {
    using Places = std::vector<std::string>;
    const struct {
        const char* text;
        Places places;
    } cases[] = {
        {"", {""}},   {"2, 100", {"2", " 100"}}, {"1,,3,", {"1", "", "3", ""}}, {",", {"", ""}},
        {" ", {" "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitAtCommas(c.text), c.places);
    }
}

TEST(IsZeroOrEmpty, TakesEveryTextOfZero) {
    for (const char* zero : {"", "0", "0.0", "-0", "00", ".0", "0E5"})
        EXPECT_TRUE(isZeroOrEmpty(zero)) << zero;
    for (const char* other : {"1", "1e-320", ".", "abc", "NAN"})
        EXPECT_FALSE(isZeroOrEmpty(other)) << other;
}

}  // namespace
}  // namespace varnholt

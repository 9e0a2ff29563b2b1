// Guards the driver's check options: each sets the texts of its own inputs over those the
// project keeps, in the order given, and is read by the same reader as the dialog's boxes; a
// bad value is refused at once, naming the option.
#include <gtest/gtest.h>

#include "cli/check_options.h"
#include "engine/design.h"

namespace varnholt {
namespace {

// The outcome of one pass through the options: whether every option was accepted, the first error
// text, and the inputs as filled.
struct Applied {
    bool ok = false;
    std::string error;
    DesignCheckInputs inputs;
};

// Adds the options in the given order and returns at the first refusal with ok false, before apply
// runs. Otherwise it lays them over the project's saved texts from design.record(). The notes are
// dropped.
Applied apply(const Design& design, const std::vector<std::pair<std::string, std::string>>& given) {
    CheckOptions options;
    Applied out;
    for (const auto& [option, value] : given)
        if (!options.add(option, value, out.error)) return out;
    std::vector<std::string> notes;
    out.ok = options.apply(design.record(), out.inputs, notes, out.error);
    return out;
}

// The project keeps m560 and feh99origin, and no option names m560, so it survives as 30. Its
// ratio text "0.3x" would be refused, but the two --r options replace it, the later one winning
// with 0.35. The nine --fos numbers fill the table band by band, one per consequence in each band,
// so the first band holds 1, 2 and so on.
TEST(CheckOptions, EachSetsItsOwnInputsInOrderOverTheProjects) {
    Design design;
    design.editCheckText("m560", "30");
    design.editCheckText("feh99origin", "maun.xml (catchment)");
    // A text the reader would refuse, which an option replaces.
    design.editCheckText("ratio", "0.3x");
    const Applied a = apply(design, {{"--fos", "1,2,3,4,5,6,7,8,9"},
                                     {"--event", "site=50,20"},
                                     {"--region", "sni"},
                                     {"--r", "0.25"},
                                     {"--r", "0.35"},
                                     {"--consequence", "buildings"},
                                     {"--feh99", "-0.02575,0.34137,0.40003,0.30591,0.30806,2.495"},
                                     {"--groundwater", "2.5"}});
    ASSERT_TRUE(a.ok) << a.error;
    for (std::size_t b = 0; b < kFosBandCount; ++b)
        for (std::size_t c = 0; c < kConsequenceCount; ++c)
            EXPECT_EQ(a.inputs.fosTable.minimum[b][c], double(b * kConsequenceCount + c + 1));
    EXPECT_EQ(a.inputs.siteEvent.returnPeriod, 50);
    EXPECT_EQ(a.inputs.siteEvent.allowancePercent, 20);
    EXPECT_EQ(a.inputs.site.region, Region::scotlandAndNIreland);
    EXPECT_EQ(a.inputs.site.ratio, 0.35);
    EXPECT_EQ(a.inputs.site.m560Rainfall, 30) << "the project's own";
    EXPECT_EQ(a.inputs.consequence, Consequence::buildings);
    EXPECT_EQ(a.inputs.site.feh99.f, 2.495);
    EXPECT_EQ(a.inputs.site.feh99Origin, "") << "typed parameters come from no file";
    EXPECT_EQ(a.inputs.groundwaterDepth, 2.5);
}

// Each bad value fails in add itself, before any project is read. The message names the option and
// quotes the refused text.
TEST(CheckOptions, ABadValueIsRefusedAtOnceNamingTheOption) {
    struct Case {
        const char* option;
        const char* value;
        const char* message;
    };
    for (const Case& c :
         {Case{"--groundwater", "deep", "--groundwater needs a number, not 'deep'"},
          Case{"--creep", "1,2", "--creep needs a number, not '1,2'"},
          Case{"--fos-areas", "100,",
               "--fos-areas needs 2 numbers separated by commas, not '100,'"},
          Case{"--fos", "1,2,3", "--fos needs 9 numbers separated by commas, not '1,2,3'"},
          Case{"--feh99", "1,2,3,4,5",
               "--feh99 needs 6 numbers separated by commas, not '1,2,3,4,5'"},
          Case{"--consequence", "grave", "--consequence is none, minor or buildings, not 'grave'"},
          Case{"--source", "fsr2", "--source is fsr, feh99, feh13 or feh22, not 'fsr2'"},
          Case{"--region", "england", "--region is ew or sni, not 'england'"},
          Case{"--event", "later=1,2",
               "--event is NAME=T,ALLOWANCE with NAME design, site or buildings, not 'later=1,2'"},
          Case{"--event", "design=10",
               "--event design needs 2 numbers separated by commas, not '10'"}}) {
        CheckOptions options;
        std::string error;
        EXPECT_FALSE(options.add(c.option, c.value, error)) << c.option;
        EXPECT_EQ(error, c.message);
    }
}

}  // namespace
}  // namespace varnholt

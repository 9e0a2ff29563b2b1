// The design check through the headless driver: its exit statuses, its refusals and the
// record's texts as a PDF reader extracts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "cli_run.h"
#include "pdf_words.h"

namespace {

using nlohmann::json;
using varnholt::testing::CliRun;
using varnholt::testing::runCli;

// The worked trench with the factor of safety C753 asks for 100 m2 and minor damage.
const std::vector<std::string> kWorked = {"--set", "txtarea=100",     "--set", "txtrain=0.0248",
                                          "--set", "txtsinf=0.00001", "--set", "txtdepth=1.5",
                                          "--set", "lblwid=0.5",      "--set", "txtlength=10",
                                          "--set", "txtFOS=3"};

// Builds the command line as the command, then the worked trench's --set pairs, then the extra
// options. A later --set of the same box must take the place of the worked one, because the
// passing design below changes txtrain this way and expects the exit status to turn from 3 to 0.
CliRun run(const std::string& command, std::vector<std::string> extra) {
    std::vector<std::string> args = {command};
    args.insert(args.end(), kWorked.begin(), kWorked.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return runCli(args);
}

// With a crate fill the check still fails (status 3), but the JSON carries a crates block that
// gives the unit grid both as text and as a count: 4 x 1 x 4 = 16. The last line runs the same
// trench without txtfill and expects no crates key at all, not an empty block.
TEST(CliCheck, TheCheckOfACrateTankCountsItsUnits) {
    const CliRun crates = run("check", {"--set", "txtfill=crates", "--options-ok", "--json"});
    ASSERT_EQ(crates.status, 3) << crates.err;
    const json j = json::parse(crates.out);
    EXPECT_EQ(j["crates"]["units"], "4 x 1 x 4 = 16 units");
    EXPECT_EQ(j["crates"]["count"], 16);
    EXPECT_EQ(j["crates"]["size"], "4.00 x 0.50 x 1.60 m");
    EXPECT_FALSE(json::parse(run("check", {"--json"}).out).contains("crates"));
}

// Exit status 3 means at least one check fails and 0 means every check passes. Options that leave
// a check unchecked do not change a pass to a fail here, since --strict is never given.
TEST(CliCheck, ExitsWith3WhileACheckFailsAnd0OnceEveryCheckPasses) {
    // Typed with the hour's storm, the trench is short for the storm that governs.
    const CliRun typed = run("check", {"--json"});
    ASSERT_EQ(typed.status, 3) << typed.err;
    const json failing = json::parse(typed.out);
    EXPECT_FALSE(failing["passes"].get<bool>());
    // checks[0] is the critical storm check. Its minutes must match the report's governingMinutes,
    // and its clearance is null in this JSON.
    const json& storm0 = failing["checks"][0];
    EXPECT_EQ(storm0["name"], "Critical storm");
    EXPECT_EQ(storm0["verdict"], "fail");
    // The figures the reason words: the length on show short of what the governing storm needs.
    EXPECT_LT(storm0["provided"].get<double>(), storm0["needed"].get<double>());
    EXPECT_EQ(storm0["minutes"], failing["governingMinutes"]);
    EXPECT_TRUE(storm0["clearance"].is_null());

    // Designed for it, as the critical storm table's Use in Design would.
    const json storm = json::parse(run("critical", {"--json"}).out);
    const std::vector<std::string> designed = {
        "--set", "txtsdur=" + storm["useInDesign"]["txtsdur"].get<std::string>(), "--set",
        "txtrain=" + storm["useInDesign"]["txtrain"].get<std::string>()};
    // A copy, so that designed stays free of --json and can be reused by each case below, which
    // reads only the exit status.
    std::vector<std::string> args = designed;
    args.push_back("--json");
    const CliRun passing = run("check", args);
    ASSERT_EQ(passing.status, 0) << passing.out;
    EXPECT_TRUE(json::parse(passing.out)["passes"].get<bool>());

    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Each case adds one option to the passing design and expects the status that this option
    // alone brings. The pairs mark edges: a groundwater depth of 2.5 passes and 2.49 fails, a
    // building distance of 5 passes and 4.9 fails. The last case raises the typed rate tenfold
    // beside one trial pit test and fails, while the case before it, with pit tests and the worked
    // rate, passes.
    for (const Case& c :
         {Case{{"--groundwater", "2.5"}, 0}, Case{{"--groundwater", "2.49"}, 3},
          Case{{"--building", "5"}, 0}, Case{{"--building", "4.9"}, 3},
          Case{{"--consequence", "buildings"}, 3}, Case{{"--fos", "1.5,2,10,1.5,2,10,1.5,5,10"}, 0},
          Case{{"--creep", "10"}, 3},
          Case{{"--pit", "2,0.6", "--pit-test", "1,30", "--pit-test", "0.8,40"}, 0},
          Case{{"--set", "txtsinf=0.0001", "--pit", "2,0.6", "--pit-test", "1,30"}, 3}}) {
        std::vector<std::string> a = designed;
        a.insert(a.end(), c.args.begin(), c.args.end());
        const CliRun r = run("check", a);
        // Only the first two arguments label a failure; every case has at least two.
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1] << "\n" << r.out << r.err;
    }
}

// The faults a checking engineer found, each through the driver: its exit status and what
// the record says.
TEST(CliCheck, TheVerdictTellsTheTruth) {
    // Unlike run, this lambda adds only the command, so each case below carries all of its inputs
    // and none of the worked trench's.
    auto check = [](std::vector<std::string> args) {
        args.insert(args.begin(), "check");
        return runCli(args);
    };
    // Area 1500 m2 lies in the band over 1000 m2, with buildings as the consequence. No txtFOS is
    // set, and the expected text gives the trench a factor of safety of 1 against a minimum of 10.
    const std::vector<std::string> large = {
        "--set", "txtarea=1500",    "--set",         "txtrain=0.031", "--set", "txtsdur=120",
        "--set", "txtsinf=0.00005", "--set",         "txtdepth=1.5",  "--set", "lblwid=2",
        "--set", "txtlength=31.6",  "--consequence", "buildings"};
    // No txtlength, so the critical storm check has no trench to judge and reports "not designed".
    // That is still status 3.
    const std::vector<std::string> noLength = {
        "--set", "txtFOS=1.5",     "--set",         "txtarea=75",
        "--set", "txtrain=0.0248", "--set",         "txtsinf=4.46E-5",
        "--set", "txtdepth=1.5",   "--set",         "lblwid=1.5",
        "--r",   "0.35",           "--consequence", "none"};
    // Takes both vectors by value and returns the joined copy, so noLength stays unchanged for the
    // next case.
    auto with = [](std::vector<std::string> a, std::vector<std::string> more) {
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::vector<std::string> says;
    };
    // With a rain of 0.025 and a length of 2 the trench passes with 5 checks not checked. --strict
    // turns those same 5 into status 3. Even with every input given, --strict still fails on the
    // FSR source's missing 30- and 100-year storms. Keeping the rain at 0.0248 with the same 2 m
    // length fails, and the shortfall is worded to 4 decimals, 0.0014 m, although the length is
    // typed in centimetres.
    for (const Case& c : {
             Case{"over 1,000 m2 the third band's 10",
                  large,
                  3,
                  {"Factor of safety: Fail. The factor of safety 1 is below the minimum 10 for a "
                   "drained area over 1000 m2",
                   "CIRIA C753 Table 25.2 (after CIRIA R156 Table 4.2)"}},
             Case{"a trench without a length",
                  noLength,
                  3,
                  {"Critical storm: Not designed. The trench on show has no length.",
                   "not designed"}},
             Case{"a storm the soil takes as it falls",
                  with(noLength, {"--set", "txtrain=0.025", "--set", "txtlength=2"}),
                  0,
                  {"none needed",
                   "3 checks pass, 5 not checked (no groundwater depth, no "
                   "building distance, no trial pit tests, FSR gives 10-year storms only)."}},
             Case{"--strict fails what was not checked",
                  with(noLength, {"--set", "txtrain=0.025", "--set", "txtlength=2", "--strict"}),
                  3,
                  {"5 not checked"}},
             // FSR gives no 30- or 100-year storm, so a strict check wants an FEH source.
             Case{"--strict with every input given but FSR's 10-year storms only",
                  with(noLength, {"--set", "txtrain=0.025", "--set", "txtlength=2", "--strict",
                                  "--groundwater", "9", "--building", "9", "--pit", "2,0.6",
                                  "--pit-test", "1,1"}),
                  3,
                  {"6 checks pass, 2 not checked (FSR gives 10-year storms only)."}},
             Case{"a trench cut to centimetres, millimetres short of the need",
                  with(noLength, {"--set", "txtlength=2"}),
                  3,
                  {"the trench on show is only 2 m long, 0.0014 m short"}},
         }) {
        const CliRun r = check(c.args);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.out << r.err;
        // Each expected text is searched as a substring of standard output, so a case pins a
        // phrase, not the whole report.
        for (const std::string& s : c.says)
            EXPECT_NE(r.out.find(s), std::string::npos) << c.what << ": " << s << "\n" << r.out;
    }
}

// Errors in the form of the options (an unknown word, a missing companion option, too many pit
// tests, the wrong count of numbers, a word where a number belongs) exit with 2. Values that parse
// but lie out of range exit with 1. Both kinds are reported on standard error.
TEST(CliCheck, RefusesBadArgumentsAndValues) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    for (const Case& c :
         {Case{{"--consequence", "grave"}, 2, "none, minor or buildings"},
          Case{{"--pit-test", "1,30"}, 2, "needs --pit"},
          Case{{"--pit", "2,0.6"}, 2, "at least one --pit-test"},
          Case{{"--pit", "2,0.6", "--pit-test", "1,30", "--pit-test", "1,30", "--pit-test", "1,30",
                "--pit-test", "1,30"},
               2,
               "at most three"},
          Case{{"--fos", "1,2,3,4,5,6"}, 2, "needs 9 numbers"},
          Case{{"--groundwater", "deep"}, 2, "--groundwater needs a number, not 'deep'"},
          Case{{"--pit", "2,0.6", "--pit-test", "0,30"}, 1, "Test 1"},
          Case{{"--pit", "2,0.6", "--pit-test", "1,30", "--pit-test", "1,1e9"},
               1,
               "Test 2: the time must lie above 0 and at most 10080 minutes"},
          Case{{"--pit", "2,0.6", "--pit-gravel", "1.5", "--pit-test", "1,30"}, 1, "void ratio"},
          Case{{"--building", "-1"}, 1, "0 m or more"},
          Case{{"--creep", "1e308"}, 1, "between 0 and 100 %"},
          Case{{"--m560", "1e308"}, 1, "between 5 and 100 mm"},
          Case{{"--fos-areas", "1000,100"}, 1, "areas must rise"}}) {
        // run adds the worked trench, so the only fault in each case comes from the options of
        // that case.
        const CliRun r = run("check", c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args[0] << ": " << r.err;
    }
}

// The -o option writes the record as a PDF. The groundwater depth of 2.3 leaves a clearance of
// only 0.8 m, so the run ends with status 3 while the record is still written.
TEST(CliCheck, TheRecordHoldsEverySectionWithItsVerdictsAndReasons) {
    const std::string path = ::testing::TempDir() + "design-check.pdf";
    // Removes any file left by an earlier run, so an old PDF cannot satisfy the texts below.
    std::remove(path.c_str());
    const CliRun r = run("check", {"--set",
                                   "projtit=Mill Lane",
                                   "--set",
                                   "desname=J. Checker",
                                   "--allowance",
                                   "20",
                                   "--creep",
                                   "10",
                                   "--groundwater",
                                   "2.3",
                                   "--building",
                                   "6",
                                   "--pit",
                                   "2,0.6",
                                   "--pit-gravel",
                                   "0.3",
                                   "--pit-test",
                                   "1,30",
                                   "--pit-test",
                                   "0.8,40",
                                   "-o",
                                   path});
    ASSERT_EQ(r.status, 3) << r.err;
    // One line per placed label: joined without line breaks, the words read as placed.
    std::string text = varnholt::testing::commandOutput("pdftotext -layout '" + path + "' -");
    // Collapses every run of spaces and line breaks into one space, so phrases that the layout
    // wraps or pads still match as single strings. For example, the drained area of 110 m2 is the
    // typed 100 m2 with the 10 % creep added.
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    for (const char* expected :
         {"Design Check", "Project Title: Mill Lane", "Designer: J. Checker", "Inputs and options",
          "Factor of safety 3, trench fill gravel, void ratio 0.3",
          "Climate change allowance on the rainfall depths: Design (BRE 365 sizing) 10 years, "
          "20 %; No flooding on site 30 years, 40 %; No flooding of buildings 100 years, 40 %",
          "Urban creep allowance 10 % on the impermeable area",
          "Sizing and half-empty time: BRE Digest 365 (2016)",
          "Factors of safety and storm events: CIRIA C753",
          "Groundwater clearance: CIRIA C753 Chapter 25 and Approved Document H",
          "Drained area with the urban creep allowance: 110 m2",
          "Pit 2 m long x 0.6 m wide, filled with gravel of void ratio 0.3",
          "Test 2: effective depth 0.8 m, fall from 75 % to 25 % in 40 min: 1.82E-5 m/s",
          "Design rate, the lowest (BRE 365): 1.82E-5 m/s, test 2", "CIRIA C753 Table 25.2",
          "Critical storm duration", "Trench (width, depth on show)", "Critical storm Fail",
          "Half-empty time Pass", "Factor of safety Pass", "Groundwater Fail",
          "a clearance of only 0.8 m", "Building distance Pass", "Infiltration rate Pass",
          "not above the lowest trial pit rate, 1.82E-5 m/s of test 2",
          "Made with Varnholt 4.0.0 on",
          "No flooding on site Not checked Not checked: the FSR source gives 10-year storms "
          "only; choose an FEH source.",
          "4 checks pass, 2 checks fail, 2 not checked (FSR gives 10-year storms only).",
          // The events on a page of their own, with their plot.
          "Design Check: storm events", "Page 1 of 4", "Page 4 of 4"}) {
        // The summary expects 4 passes, 2 fails and 2 not checked: eight checks, the same count as
        // the noLength summaries above.
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
    }
}

// The Maun export through --feh: the events in the JSON, an exceedance that passes and a
// flooded site that fails, a project's own inputs under the options, and refused files.
TEST(CliCheck, FehEventsDecideTheExitStatus) {
    // The macro and the literal are joined at compile time into one path within the source tree.
    const std::string maun = VARNHOLT_SOURCE_DIR "/tests/data/feh/028115-maun-at-mansfield.xml";
    // 2 m wide, 1.5 m deep: 0.9 m3 a metre; at 8 m the 30-year storm fits, the 100-year not.
    auto trench = [&](const std::string& length, std::vector<std::string> more) {
        std::vector<std::string> args = {"check",
                                         "--set",
                                         "txtarea=100",
                                         "--set",
                                         "txtsinf=0.00001",
                                         "--set",
                                         "txtdepth=1.5",
                                         "--set",
                                         "txtFOS=3",
                                         "--set",
                                         "lblwid=2",
                                         "--set",
                                         "txtlength=" + length,
                                         "--feh",
                                         maun,
                                         "--source",
                                         "feh13"};
        args.insert(args.end(), more.begin(), more.end());
        return runCli(args);
    };
    // At 8 m the 100-year buildings event only exceeds, which does not fail, so the status is 0.
    // The exceedance equals needed minus provided. The 19 rows end at 14400 minutes, which is 240
    // h x 60.
    const CliRun fits = trench("8", {"--json"});
    ASSERT_EQ(fits.status, 0) << fits.err << fits.out;
    const json j = json::parse(fits.out);
    EXPECT_EQ(j["source"]["kind"], "feh13");
    EXPECT_EQ(j["source"]["origin"], "028115-maun-at-mansfield.xml");
    // The first duration, 0.083 hours, is about 5 minutes, and the PDF test below words the
    // table's range as 0.083 to 240 hours.
    EXPECT_EQ(j["source"]["figures"]["durations"].front(), 0.083);
    const json& buildings = j["events"][2];
    EXPECT_EQ(buildings["key"], "buildings");
    EXPECT_EQ(buildings["returnPeriod"], 100);
    EXPECT_EQ(buildings["verdict"], "exceedance");
    EXPECT_NEAR(buildings["exceedance"].get<double>(),
                buildings["needed"].get<double>() - j["provided"].get<double>(), 1e-9);
    // The table's every day to its last row, 240 hours.
    EXPECT_EQ(buildings["rows"].size(), 19u);
    EXPECT_EQ(buildings["rows"].back()["minutes"], 14400);
    EXPECT_EQ(j["events"][1]["verdict"], "pass");

    struct Case {
        std::string length;
        std::vector<std::string> args;
        int status;
        std::string says;  // on standard error for status 1, else in the text
    };
    // At 5 m the site event fails. Lowering it to a 10-year storm with a 0 % allowance passes. The
    // slow soil case names 14400 min, the ten-day row, as the storage that governs. Removing the
    // buildings allowance at 8 m passes. A return period of 1e6 is refused with status 1. A file
    // that cannot be read is refused with its path, and a file that is not an export is refused
    // with its name and line.
    for (const Case& c : {
             Case{"5", {}, 3, "No flooding on site: Fail."},
             Case{"5", {"--event", "site=10,0"}, 0, "No flooding on site: Pass."},
             // On a slow soil the ten-day storm needs the most: not the two days' need.
             Case{"10.7",
                  {"--set", "txtsinf=0.0000005"},
                  3,
                  "No flooding on site: Fail. The 30-year storm with 40 % climate change "
                  "allowance needs at least 15.77 m3 of storage at 14400 min"},
             Case{"8", {"--event", "buildings=100,0"}, 0, "No flooding of buildings: Pass."},
             Case{"8", {"--event", "site=1e6,40"}, 1, "at most 100000 years"},
             Case{"8",
                  {"--source", "feh99"},
                  0,
                  "FEH99, catchment average (028115-maun-at-mansfield.xml; catchment at grid "
                  "reference SK55976362, 30.56 km2)"},
             Case{"8",
                  {"--feh99", "-0.023,0.273,0.351,0.236,0.309,2.488", "--source", "feh99"},
                  0,
                  "FEH99 (typed): c -0.023"},
             Case{"8", {"--feh", "/nonexistent/maun.xml"}, 1, "cannot read /nonexistent/maun.xml"},
             Case{"8", {"--feh", VARNHOLT_SOURCE_DIR "/README.md"}, 1, "README.md, line 1"},
         }) {
        const CliRun r = trench(c.length, c.args);
        EXPECT_EQ(r.status, c.status) << c.length << " " << c.args[0] << "\n" << r.out << r.err;
        // Refusals (status 1) are written on standard error. Verdicts of 0 and 3 are written in
        // the report on standard output.
        const std::string& where = c.status == 1 ? r.err : r.out;
        EXPECT_NE(where.find(c.says), std::string::npos) << c.says << "\n" << where;
    }
    // Options change only what they name: the project's inputs stay under them.
    const std::string project = ::testing::TempDir() + "feh-project.vhl";
    ASSERT_EQ(runCli({"design", "--set", "txtarea=100", "--save", project}).status, 0);
    const CliRun opened = runCli({"check", project, "--feh", maun, "--return-period", "30", "--set",
                                  "txtsinf=0.00001", "--set", "txtdepth=1.5"});
    EXPECT_NE(opened.out.find("FEH22 depth table, catchment average "
                              "(028115-maun-at-mansfield.xml; catchment at grid reference "
                              "SK55976362, 30.56 km2)"),
              std::string::npos)
        << opened.out << opened.err;
    EXPECT_NE(opened.out.find("return period 30 years"), std::string::npos) << opened.out;
}

// The half-empty time is the trench's on show, 11.99 m long, not the 4.74 m one the storm
// needs; routing, at the water level or at half depth, never shortens it.
TEST(CliCheck, TheHalfEmptyTimeIsTheTrenchOnShowsFromFull) {
    // lblwid is given through --type instead of --set. The check then reports a trench 11.99 m
    // long, not the typed txtlength of 10, and it judges the half-empty time on that length.
    const std::vector<std::string> design = {
        "check",        "--set", "txtarea=100",  "--set",  "txtsinf=0.000008", "--set",
        "txtFOS=3",     "--set", "txtdepth=1.5", "--set",  "txtsdur=360",      "--set",
        "txtrain=0.12", "--set", "txtlength=10", "--type", "lblwid=2"};
    const CliRun text = runCli(design);
    EXPECT_EQ(text.status, 3) << text.err;
    EXPECT_NE(text.out.find("Checked: the trench, 11.99 m long x 2 m wide x 1.5 m deep"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Half-empty time: Fail. The trench on show half empties from full "
                            "in 26.79 h by the BRE 365 formula, over the limit of 24 h."),
              std::string::npos)
        << text.out;
    // Three runs: no routing, routing, and routing at half depth. Each one keeps the formula time
    // of 26.79 h against the limit of 24 h, and each one fails.
    for (const std::vector<std::string>& routing :
         {std::vector<std::string>{}, {"--route"}, {"--route", "--half-depth"}}) {
        std::vector<std::string> args = design;
        args.insert(args.end(), routing.begin(), routing.end());
        args.push_back("--json");
        const CliRun r = runCli(args);
        SCOPED_TRACE(r.out);
        EXPECT_EQ(r.status, 3) << r.err;
        const json j = json::parse(r.out);
        // checks[1] is the half-empty time check, following the critical storm check at checks[0].
        const json& half = j["checks"][1];
        EXPECT_EQ(half["verdict"], "fail");
        EXPECT_EQ(half["limit"], 24);
        EXPECT_NEAR(half["time"].get<double>(), 26.79, 0.01);
        // Without routing, routedTime is null and the report's halfEmptyHours is the formula time
        // itself.
        if (routing.empty()) {
            EXPECT_TRUE(half["routedTime"].is_null());
            EXPECT_EQ(j["halfEmptyHours"], half["time"]);
        } else {
            // The longer of the two decides.
            EXPECT_EQ(j["halfEmptyHours"].get<double>(),
                      std::max(half["time"].get<double>(), half["routedTime"].get<double>()));
        }
    }
}

// The export whose FEH13 and FEH22 tables no rainfall gives, read without --source: FEH99 is
// taken in their place and said to be, with both refusals, on standard error, in the JSON
// messages and in the report itself, whose "source" says what the figures stand for. Nothing
// refused by name, nothing fails: the exit status stays the design's.
TEST(CliCheck, ARefusedTableIsToldAndTheSourceTakenInItsPlaceIsNamed) {
    const std::string web = VARNHOLT_SOURCE_DIR "/tests/data/feh/web-service-export-2025.xml";
    const std::string chosen =
        "Source chosen automatically: FEH99, because the file's FEH22 and FEH13 tables were "
        "refused: web-service-export-2025.xml, <CatchmentAverageDDF2022Values>: the depth 117.8 "
        "mm for 1 hour at 31000 years is less than 120.3 mm for 0.75 hours: depths must not fall "
        "as the duration lengthens; web-service-export-2025.xml, "
        "<CatchmentAverageDDF2013Values>: ";
    const std::string warning =
        "Warning: the FEH99 parameters are a catchment average over 84.69 km2; a point value at "
        "the site is usually asked for.";
    // A trench long enough for every storm of the file, 2 m wide and 1.5 m deep.
    const std::vector<std::string> design = {"--set", "txtarea=100",
                                             "--set", "txtsinf=0.00001",
                                             "--set", "txtFOS=3",
                                             "--set", "txtdepth=1.5",
                                             "--set", "lblwid=2",
                                             "--set", "txtlength=30",
                                             "--feh", web};
    // Both commands must behave the same on this file. Each string is copied from a const char*,
    // so SCOPED_TRACE and the argument list can take it.
    for (const std::string command : {"critical", "check"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> args = {command};
        args.insert(args.end(), design.begin(), design.end());
        const CliRun text = runCli(args);
        EXPECT_EQ(text.status, 0) << text.err << text.out;
        // rfind with position 0 tests whether the text starts with chosen. Since chosen stops
        // after the FEH13 tag, the FEH13 reason itself is left open. One newline means the whole
        // of standard error is a single line, with both refusals joined by a semicolon.
        EXPECT_EQ(text.err.rfind(chosen, 0), 0u) << text.err;
        EXPECT_EQ(std::count(text.err.begin(), text.err.end(), '\n'), 1) << text.err;
        for (const std::string& said :
             {std::string(
                  "FEH99, catchment average (web-service-export-2025.xml; catchment at grid "
                  "reference SH 78600 58100, 84.69 km2): c -0.03191"),
              chosen, warning})
            EXPECT_NE(text.out.find(said), std::string::npos) << said << "\n---\n" << text.out;

        args.push_back("--json");
        const CliRun j = runCli(args);
        ASSERT_EQ(j.status, 0) << j.err;
        const json report = json::parse(j.out);
        // Exactly one message, matching the single line on standard error.
        ASSERT_EQ(report["messages"].size(), 1u);
        EXPECT_EQ(report["messages"][0].get<std::string>().rfind(chosen, 0), 0u);
        const json& source = report["source"];
        EXPECT_EQ(source["kind"], "feh99");
        EXPECT_EQ(source["origin"], "web-service-export-2025.xml");
        EXPECT_EQ(source["provenance"]["kind"], "catchment average");
        EXPECT_EQ(source["provenance"]["gridReference"], "SH 78600 58100");
        EXPECT_EQ(source["provenance"]["place"],
                  "catchment at grid reference SH 78600 58100, 84.69 km2");
        // The JSON keeps the area unrounded (84.6925), while the texts round it to 84.69.
        EXPECT_EQ(source["provenance"]["area"], 84.6925);
        EXPECT_TRUE(source["chosenInstead"].get<bool>());
        ASSERT_EQ(source["refused"].size(), 2u);
        EXPECT_EQ(source["refused"][0]["table"], "feh22");
        EXPECT_EQ(source["notes"].back(), warning);
    }

    // Asked for by name, a refused table is refused with its own reason; a source that is fine
    // is taken, the other refusals told beside it.
    std::vector<std::string> args = {"check"};
    args.insert(args.end(), design.begin(), design.end());
    args.insert(args.end(), {"--source", "feh13"});
    const CliRun refused = runCli(args);
    // Naming the refused FEH13 table is itself a refusal: status 1, with standard error opening on
    // that table's own reason.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err.rfind("web-service-export-2025.xml, <CatchmentAverageDDF2013Values>: "
                                "the depth 117.8 mm",
                                0),
              0u)
        << refused.err;
    // The last argument is the "feh13" just appended, so this changes only the source asked for.
    args.back() = "feh99";
    const CliRun named = runCli(args);
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.err.find("Source chosen"), std::string::npos) << named.err;
    // A source named outright is not "chosen automatically". Instead, each refused table is told
    // on its own line, with FEH22 first.
    EXPECT_EQ(named.err.rfind("The file's FEH22 table was refused: ", 0), 0u) << named.err;
    EXPECT_NE(named.err.find("\nThe file's FEH13 table was refused: "), std::string::npos)
        << named.err;
}

// The record as a PDF carries the same lines under its source, on its first page.
TEST(CliCheck, TheRecordSaysWhatTheDepthsStandFor) {
    const std::string path = ::testing::TempDir() + "maun-check.pdf";
    std::remove(path.c_str());
    const CliRun r =
        run("check", {"--feh", VARNHOLT_SOURCE_DIR "/tests/data/feh/028115-maun-at-mansfield.xml",
                      "--source", "feh13", "-o", path});
    // Accepts either verdict, 0 or 3. Only a refusal stops the test, since it reads just the
    // source lines.
    ASSERT_NE(r.status, 1) << r.err;
    // -l 1 limits the extraction to the first page, where these lines must appear.
    std::string text = varnholt::testing::commandOutput("pdftotext -l 1 '" + path + "' -");
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    for (const char* expected :
         {"Storms: FEH13 depth table, catchment average (028115-maun-at-mansfield.xml; catchment "
          "at grid reference SK55976362, 30.56 km2): durations 0.083 to 240 hours",
          "Warning: the FEH13 depths are a catchment average over 30.56 km2; a point value at the "
          "site is usually asked for."})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
}

}  // namespace

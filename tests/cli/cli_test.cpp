// End-to-end through the headless driver, as an engineer scripting designs would use it: the
// program's start, scripted edits in order, the JSON report and the exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using nlohmann::json;

using varnholt::testing::CliRun;
using varnholt::testing::runCli;

// Runs the design subcommand with the given actions and returns its parsed JSON report. "design"
// goes first and "--json" last, so every action sits between them. A non-zero exit is only an
// EXPECT, so the test goes on and the parse below then fails loudly if the output is not JSON.
json designJson(std::vector<std::string> args) {
    args.insert(args.begin(), "design");
    args.push_back("--json");
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return json::parse(run.out);
}

// The worked site used by most tests: an impermeable area of 100, rainfall 0.02 and soil
// infiltration 0.00001, each given with --set.
const std::vector<std::string> kWorkedInputs = {"--set",        "txtarea=100", "--set",
                                                "txtrain=0.02", "--set",       "txtsinf=0.00001"};

// Puts the worked site before the extra actions. The driver applies edits in order, so the site is
// in place before any dimension is set or typed.
std::vector<std::string> with(std::vector<std::string> more) {
    std::vector<std::string> args = kWorkedInputs;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// With no actions the report shows the program's start: default field texts, a current file name
// of a single space rather than an empty string, and no messages.
TEST(CliDesign, StartsAsTheProgramDoes) {
    const json j = designJson({});
    EXPECT_EQ(j["caption"], "Varnholt");
    EXPECT_EQ(j["fields"]["txtsdur"], "60");
    EXPECT_EQ(j["fields"]["txtVRC"], "1.00");
    EXPECT_EQ(j["flags"]["ProjectModified"], false);
    EXPECT_EQ(j["flags"]["solveWidth"], true);  // asked by the first activation, still pending
    EXPECT_EQ(j["CurrentFileName"], " ");
    EXPECT_EQ(j["ring_table"][0][0], "         900");
    EXPECT_EQ(j["values"]["halfEmptyTime"], 0.0);
    EXPECT_TRUE(j["messages"].empty());
}

TEST(CliDesign, WorkedTrenchEndsAsTheDesignerSeesIt) {
    const json j =
        designJson(with({"--set", "txtdepth=1.5", "--set", "lblwid=0.5", "--set", "txtlength=10"}));
    EXPECT_EQ(j["fields"]["txtlength"], "10.01");
    EXPECT_EQ(j["fields"]["lblwid"], "0.32");
    EXPECT_EQ(j["fields"]["lbltime"], "1.29");
    EXPECT_EQ(j["flags"]["trenchdrawable"], true);
    EXPECT_EQ(j["outlinecolour"], "#000000");
    EXPECT_EQ(j["styles"]["lbltime"]["text"], "#0000ff");
    EXPECT_NEAR(j["values"]["trenchLength"].get<double>(), 10.013737373737374, 1e-12);
    EXPECT_EQ(j["visible"]["lblfiltertrench"], true);
}

// Length 3.25 solved for a trench 1.20 m wide and 1.5 m deep: a face of 120 by 150 pixels
// where it starts, the 3D box at the same size and the inflow pipe at its far end.
TEST(CliDesign, TrenchElevationAndSceneCarryTheSizedTrench) {
    // The length is set last, after depth and width, so the width solved for it is the 1.20 m the
    // elevation and 3D scene are checked against.
    const json j = designJson(
        with({"--set", "txtdepth=1.5", "--set", "lblwid=1.20", "--set", "txtlength=3.25"}));
    const json& trench = j["elevation"]["trench"];
    // The face measures 120 by 150 pixels for 1.20 by 1.5 m, which is 100 pixels to the metre. The
    // other tests rely on the same scale.
    EXPECT_EQ(
        trench["shfront"],
        json({{"left", 288}, {"top", 340}, {"width", 120}, {"height", 150}, {"visible", true}}));
    // The grip's position is checked as an offset from the face's left and top, 288 and 340, so it
    // moves with the face.
    EXPECT_EQ(trench["frontgrip2"]["left"], 288 + 112);
    EXPECT_EQ(trench["frontgrip2"]["top"], 340 + 71);
    EXPECT_EQ(trench["colour"], "#000000");
    // Asserted first so that the colour loop below cannot pass without checking any line.
    ASSERT_FALSE(j["elevation"]["lines"].empty());
    for (const json& line : j["elevation"]["lines"]) EXPECT_EQ(line["colour"], "#000000");

    const json& objects = j["scene"]["objects"];
    EXPECT_EQ(objects["GLDummyTrench"]["visible"], true);
    EXPECT_EQ(objects["GLDummyRing"]["visible"], false);
    // The extent runs length, depth, width: 3.25, 1.5 and 1.2 m, matching the captions below.
    const std::vector<double> extent = objects["GLTrench"]["extent"];
    // The inflow's x of 3.125 lies 0.125 short of the 3.25 m length, which puts it at the far end.
    const std::vector<double> inflow = objects["GLTrenchInflow"]["position"];
    // Both vectors are compared axis by axis within 1e-6. The streamed index names the axis that
    // failed.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(extent[i], (std::array{3.25, 1.5, 1.2})[i], 1e-6) << i;
        EXPECT_NEAR(inflow[i], (std::array{3.125, 0.65, 0.0})[i], 1e-6) << i;
    }
    EXPECT_EQ(j["scene"]["captions"]["GLtxtwidth"], "Width = 1.2m");
    EXPECT_EQ(j["scene"]["captions"]["GLtxtlength"], "Length = 3.25m");
    EXPECT_EQ(j["scene"]["captions"]["GLtxtdepth"], "Depth = 1.5m");
}

// A failure depth of 1 m rules out the 900 and 1050 mm rings; the 1200 mm ring is 0.82 m deep.
// With crates the report counts the tank's units and gives its size; with gravel the report
// says nothing of crates, not even the fill's fields.
TEST(CliDesign, CratesGiveTheUnitsAndTheTankAndGravelSaysNothingOfThem) {
    // Depth 1, width 0.6 and length 10, given last in every run below so the trench is sized after
    // the fill is chosen.
    const std::vector<std::string> trench = {"--set",      "txtdepth=1", "--set",
                                             "lblwid=0.6", "--set",      "txtlength=10"};
    // A plain run with no txtfill: there is no crates object, and no txtfill among the fields.
    const json gravel = designJson(with(trench));
    EXPECT_FALSE(gravel.contains("crates"));
    EXPECT_FALSE(gravel["fields"].contains("txtfill"));

    // Each case gives its extra crate sizes (empty means the defaults) and the expected counts,
    // with count = along x across x layers. Each tank side is its count times the crate side. With
    // the defaults, 4 x 1 x 3 = 12 gives 4.00 x 0.50 x 1.20 m, a crate 1.0 by 0.5 by 0.4 m. With
    // 0.7 m cubes, 3 x 1 x 2 = 6 gives 2.10 x 0.70 x 1.40 m.
    struct Case {
        std::vector<std::string> unit;
        int along, across, layers, count;
        double length, width, depth;
        const char* units;
        const char* size;
    };
    for (const Case& c :
         {Case{{}, 4, 1, 3, 12, 4, 0.5, 1.2, "4 x 1 x 3 = 12 units", "4.00 x 0.50 x 1.20 m"},
          Case{{"--set", "txtcratelength=0.7", "--set", "txtcratewidth=0.7", "--set",
                "txtcrateheight=0.7"},
               3,
               1,
               2,
               6,
               2.1,
               0.7,
               1.4,
               "3 x 1 x 2 = 6 units",
               "2.10 x 0.70 x 1.40 m"}}) {
        // Crates are chosen and the options accepted before the crate sizes and the trench are
        // set. with() still puts the site in front of all of it.
        std::vector<std::string> args = {"--set", "txtfill=crates", "--options-ok"};
        args.insert(args.end(), c.unit.begin(), c.unit.end());
        args.insert(args.end(), trench.begin(), trench.end());
        const json j = designJson(with(args));
        // Each failure is labelled with the case's units text, so it is clear which crate size
        // broke.
        SCOPED_TRACE(c.units);
        const json& crates = j["crates"];
        EXPECT_EQ(crates["along"], c.along);
        EXPECT_EQ(crates["across"], c.across);
        EXPECT_EQ(crates["layers"], c.layers);
        EXPECT_EQ(crates["count"], c.count);
        EXPECT_EQ(crates["units"], c.units);
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the tank sides must come
        // out as the plain products of count and crate size.
        EXPECT_DOUBLE_EQ(crates["tank"]["length"].get<double>(), c.length);
        EXPECT_DOUBLE_EQ(crates["tank"]["width"].get<double>(), c.width);
        EXPECT_DOUBLE_EQ(crates["tank"]["depth"].get<double>(), c.depth);
        EXPECT_EQ(crates["size"], c.size);
        EXPECT_EQ(j["fields"]["txtfill"], "crates");
    }
}

// The ring page is run with a failure depth of 1 m on a slightly different site: area 98.5 and
// rainfall 0.01.
TEST(CliDesign, RingElevationAndSceneCarryTheChosenRing) {
    const json j = designJson({"--set", "txtarea=98.5", "--set", "txtrain=0.01", "--set",
                               "txtsinf=0.00001", "--set", "txtringfail=1", "--page", "ring"});
    // ring_row counts from 1: 900 mm is row 1 in the ring table test below, so row 3 is the 1200
    // mm ring, the first after the two that are ruled out.
    EXPECT_EQ(j["ring_row"], 3);
    const json& ring = j["elevation"]["ring"];
    // 120 pixels across for a 1.2 m ring, at the same 100 pixels to the metre as the trench.
    EXPECT_EQ(ring["ringtop"]["width"], 120);
    EXPECT_EQ(ring["ringtop"]["visible"], true);
    // The gap between the top and bottom shapes is the ring's depth: 82 pixels for 0.82 m.
    EXPECT_EQ(ring["ringbottom"]["top"].get<int>() - ring["ringtop"]["top"].get<int>(), 82);

    const json& objects = j["scene"]["objects"];
    EXPECT_EQ(objects["GLDummyRing"]["visible"], true);
    EXPECT_EQ(objects["GLDummyTrench"]["visible"], false);
    // The radius is half the 1.2 m diameter. The length is the 0.82 m depth.
    EXPECT_NEAR(objects["GLPCRing"]["radius"].get<double>(), 0.6, 1e-6);
    EXPECT_NEAR(objects["GLPCRing"]["length"].get<double>(), 0.82, 1e-6);
    EXPECT_EQ(j["scene"]["captions"]["GLtxtdiameter"], "Diameter = 1.2m");
    EXPECT_EQ(j["scene"]["captions"]["GLtxtringdepth"], "Depth = 0.82m");
}

// --type sends one key at a time through the field's key filter. In "1.2.3e-" the second point,
// the e and the minus are refused, leaving "1.23". The two-character text \b is a backspace, so
// "0.05\b2" ends as "0.02". Typing marks the project modified, and the last accepted key leaves a
// single space in status slot 1.
TEST(CliDesign, TypedKeysGoThroughTheKeyFilter) {
    const json j = designJson(
        {"--type", "txtarea=1.2.3e-", "--type", "projtit=Site A", "--type", "txtrain=0.05\\b2"});
    EXPECT_EQ(j["fields"]["txtarea"], "1.23");
    EXPECT_EQ(j["fields"]["projtit"], "Site A");
    EXPECT_EQ(j["fields"]["txtrain"], "0.02");
    EXPECT_EQ(j["flags"]["ProjectModified"], true);
    EXPECT_EQ(j["status"][1], " ");
}

// --type is the user typing: the sizing never writes back into the field being typed in, so
// each run ends with the text typed and the other fields sized for it. --set is the program
// writing, which the chain still settles.
TEST(CliDesign, TypedDimensionsStandAsTyped) {
    // Each case lists the actions after the site and the three texts the fields must end with.
    struct Case {
        std::vector<std::string> actions;
        const char *length, *width, *depth;
    };
    // The site for every case: area 150, rainfall 0.0248, infiltration 0.00001, depth 1.5 and
    // width 0.6.
    const std::vector<std::string> site = {"--set", "txtarea=150",     "--set", "txtrain=0.0248",
                                           "--set", "txtsinf=0.00001", "--set", "txtdepth=1.5",
                                           "--set", "lblwid=0.6"};
    for (const Case& c : {
             // The typed cases empty a field first, either with --set to "" or with one backspace
             // per character it holds: five for the length, four for the width, three for "1.5".
             // Both ways must end the same. Only the last case, written with --set, is rewritten
             // by the chain, giving 12.62 for 12.5.
             Case{{"--type", "txtlength=12.5"}, "12.5", "0.53", "1.5"},
             {{"--set", "txtlength=10", "--type", "txtlength=\\b\\b\\b\\b\\b12.5"},
              "12.5",
              "0.53",
              "1.5"},
             {{"--set", "txtlength=10", "--set", "lblwid=", "--type", "lblwid=0.6"},
              "11.38",
              "0.6",
              "1.5"},
             {{"--set", "txtlength=10", "--type", "lblwid=\\b\\b\\b\\b0.6"}, "11.38", "0.6", "1.5"},
             {{"--set", "txtlength=10", "--set", "txtdepth=", "--type", "txtdepth=2"},
              "7.55",
              "0.69",
              "2"},
             {{"--set", "txtlength=10", "--type", "txtdepth=\\b\\b\\b2"}, "7.55", "0.69", "2"},
             {{"--set", "txtlength=12.5"}, "12.62", "0.53", "1.5"},
         }) {
        // The site comes first, then the case's actions, matching the order the cases were worked
        // out in.
        std::vector<std::string> args = site;
        args.insert(args.end(), c.actions.begin(), c.actions.end());
        const json j = designJson(args);
        // The case's last action labels any failure.
        SCOPED_TRACE(c.actions.back());
        EXPECT_EQ(j["fields"]["txtlength"], c.length);
        EXPECT_EQ(j["fields"]["lblwid"], c.width);
        EXPECT_EQ(j["fields"]["txtdepth"], c.depth);
        // On failure the messages array is streamed, so an unexpected error can be read in the
        // test log.
        EXPECT_TRUE(j["messages"].empty()) << j["messages"];
    }
}

// The rate is typed as the program writes it; a key the field refuses is said on the status
// bar; a solve that gives no buildable width writes nothing and the notice says why.
TEST(CliDesign, TypedRatesRefusedKeysAndNoticesAreReported) {
    // The rate's e is shown upper case, as the program writes it. The comma in "1," is refused,
    // leaves "1", and puts the decimal-point hint on the status bar without adding a message.
    const json rate = designJson({"--type", "txtsinf=1e-5", "--type", "txtarea=1,"});
    EXPECT_EQ(rate["fields"]["txtsinf"], "1E-5");
    EXPECT_EQ(rate["fields"]["txtarea"], "1");
    EXPECT_EQ(rate["status"][1], "Use a point for decimals.");
    EXPECT_TRUE(rate["messages"].empty());

    // With an overflow of 100 % and an --activate, the solve finds no width. Per the comment
    // above, it writes nothing, so the width text of 0.54 comes from sizing done before the
    // overflow was raised.
    const json full = designJson(with({"--set", "txtdepth=1", "--set", "lblwid=1", "--set",
                                       "txtlength=10", "--set", "txtoverflow=100", "--activate"}));
    EXPECT_EQ(full["fields"]["lblwid"], "0.54");
    EXPECT_EQ(full["visible"]["lbltrenchnotice"], true);
    const std::string notice =
        "No water reaches the soakaway: the overflow takes all the runoff. Lower the overflow "
        "percentage in the design options.";
    EXPECT_EQ(full["notice_texts"]["lbltrenchnotice"], notice);
    // The notice must appear both as the label's text and in the list of notices.
    EXPECT_NE(std::find(full["notices"].begin(), full["notices"].end(), notice),
              full["notices"].end());
    EXPECT_EQ(full["styles"]["lblwid"]["background"], "#00ffff");
    // The same inputs without --json, written out in full because the text report is checked
    // separately.
    const CliRun text = runCli({"design", "--set", "txtarea=100", "--set", "txtrain=0.02", "--set",
                                "txtsinf=0.00001", "--set", "txtdepth=1", "--set", "lblwid=1",
                                "--set", "txtlength=10", "--set", "txtoverflow=100", "--activate"});
    // In the text report each notice is printed on a line prefixed with "! ".
    EXPECT_NE(text.out.find("! " + notice), std::string::npos) << text.out;
}

// A lone "." raises exactly one message and does not end the run. The "5" typed afterwards joins
// it, giving ".5".
TEST(CliDesign, ALonePointIsReportedAndTheSessionGoesOn) {
    const json j = designJson({"--type", "txtarea=.", "--type", "txtarea=5"});
    ASSERT_EQ(j["messages"].size(), 1u);
    EXPECT_EQ(j["messages"][0], "'.' is not a valid floating point value");
    EXPECT_EQ(j["fields"]["txtarea"], ".5");
}

TEST(CliDesign, TypingIsOneCharacterAndOneActionPerKey) {
    // Backspace takes the whole "é", not one of its two bytes.
    const json title = designJson({"--set", "projtit=Caf\xc3\xa9", "--type", "projtit=\\b"});
    EXPECT_EQ(title["fields"]["projtit"], "Caf");

    // The "." meets an empty depth in a ready design and is reported; the keys after it are
    // typed as the window types them.
    const json depth =
        designJson(with({"--set", "txtdepth=1.5", "--set", "lblwid=0.5", "--set", "txtlength=10",
                         "--set", "txtdepth=", "--type", "txtdepth=.61"}));
    // The "." typed into the empty depth raises one message, yet the keys after it still go in, so
    // the field ends as ".61".
    EXPECT_EQ(depth["fields"]["txtdepth"], ".61");
    EXPECT_EQ(depth["messages"].size(), 1u);
}

// A value the design cannot keep (not finite, or far beyond any soakaway) is refused where it is
// entered, naming its range, and the field keeps what it had; what is then saved opens again as
// it was saved, field for field. A line break in a one-line text is a blank, before the save.
TEST(CliDesign, EveryValueTakenOpensAgainAsSavedAndOneThatCannotBeIsRefused) {
    // An empty refused label means the value is taken with no message. Otherwise it names the
    // field as the refusal message names it.
    struct Case {
        std::vector<std::string> set;
        std::string refused;  // the field's name in the message; empty: taken
    };
    // The refused values are too large (1e308), subnormal (1e-320), not finite (NAN, -INF) or out
    // of range (a factor of safety of 0, an infiltration rate of 1e-12). The last three cases must
    // be taken, including titles that contain line breaks.
    const std::vector<Case> cases = {
        {{"--set", "txtrain=1e308"}, "rainfall depth"},
        {{"--set", "txtdepth=1e-320"}, "trench depth"},
        {{"--set", "txtlength=1e308"}, "trench length"},
        {{"--set", "txtarea=NAN"}, "impermeable area"},
        {{"--set", "txtarea=-INF"}, "impermeable area"},
        {{"--set", "lblwid=1e308"}, "trench width"},
        {{"--set", "txtsdur=1e308"}, "storm duration"},
        {{"--set", "txtVRC=1e308"}, "runoff coefficient"},
        {{"--set", "txtFOS=0.0"}, "factor of safety"},
        {{"--set", "txtoverflow=1e308"}, "overflow"},
        {{"--set", "txtsinf=1e-12"}, "soil infiltration rate"},
        {{"--set", "txtFOS=1e-320"}, "factor of safety"},
        {{"--set", "txtsinf=2e-5"}, ""},
        {{"--set", "projtit=a\nb"}, ""},
        {{"--set", "projnum=a\r\nb"}, ""},
    };
    // Every case saves to the same path, overwriting the last save, so each reopen reads what that
    // case wrote.
    const std::string path = ::testing::TempDir() + "kept.vhl";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set[1]);
        // The base design with a title and a 48 h limit. The case's --set is appended after it, so
        // it is the last edit before the save.
        auto args = with({"--set", "txtdepth=1.5", "--set", "lblwid=0.5", "--set", "txtlength=10",
                          "--set", "projtit=Kept", "--set", "txthalfempty=48"});
        args.insert(args.end(), c.set.begin(), c.set.end());
        // "design" goes in front and --save with --json at the end, so the save happens after
        // every edit.
        args.insert(args.begin(), "design");
        args.insert(args.end(), {"--save", path, "--json"});
        const CliRun saved = runCli(args);
        ASSERT_EQ(saved.status, 0) << saved.err;
        const json before = json::parse(saved.out);
        if (c.refused.empty()) {
            EXPECT_TRUE(before["messages"].empty()) << before["messages"];
        } else {
            // A refusal still exits 0 and saves. It gives exactly one message, and the same text
            // followed by a newline on standard error.
            ASSERT_EQ(before["messages"].size(), 1u);
            EXPECT_NE(before["messages"][0].get<std::string>().find("is not a plausible " +
                                                                    c.refused + ": it must lie"),
                      std::string::npos)
                << before["messages"][0];
            EXPECT_EQ(saved.err, before["messages"][0].get<std::string>() + "\n");
        }
        // Reopening must raise no message and give back the fields exactly. For a refused value
        // this shows the field kept its earlier text and nothing implausible reached the file.
        const CliRun reopened = runCli({"design", path, "--json"});
        ASSERT_EQ(reopened.status, 0) << reopened.err;
        const json again = json::parse(reopened.out);
        EXPECT_TRUE(again["messages"].empty()) << again["messages"];
        EXPECT_EQ(again["fields"], before["fields"]);
    }
    // The file now holds the last case's save. Its CR LF pair inside projnum came back as a single
    // blank, "a b".
    const json title = json::parse(runCli({"design", path, "--json"}).out);
    EXPECT_EQ(title["fields"]["projnum"], "a b");
}

// The 2.13 h half-empty time is over the 2 h limit set in txthalfempty. That shows the warning,
// turns the outline red and colours lbltime's background.
TEST(CliDesign, OverLimitTrenchIsMarkedRed) {
    const json j = designJson(with({"--set", "txthalfempty=2", "--set", "txtdepth=1", "--set",
                                    "lblwid=1", "--set", "txtlength=10"}));
    EXPECT_EQ(j["fields"]["lbltime"], "2.13");
    EXPECT_EQ(j["visible"]["trenchwarning"], true);
    EXPECT_EQ(j["outlinecolour"], "#ff0000");
    EXPECT_EQ(j["styles"]["lbltime"]["background"], "#00ffff");
}

// Ring page with rainfall 0.015. Table cells are right-aligned strings with leading spaces. Row 0
// is the 900 mm ring and row 8 the 2700 mm ring.
TEST(CliDesign, RingPageReportsTheTableAsItStands) {
    const json j = designJson({"--set", "txtarea=100", "--set", "txtrain=0.015", "--set",
                               "txtsinf=0.00001", "--page", "ring"});
    EXPECT_EQ(j["ring_table"][0], json({"         900", "        2.18", "        6.25"}));
    EXPECT_EQ(j["ring_table"][8], json({"         2700", "        0.25", "        18.75"}));
    // Row 1, the first, is chosen, which is why rvdia reads 900.
    EXPECT_EQ(j["ring_row"], 1);
    EXPECT_EQ(j["fields"]["rvdia"], "900");
    EXPECT_EQ(j["ringcolour"], "#000000");
    EXPECT_EQ(j["page"], "ring");
}

TEST(CliDesign, OpensAProjectFileAndNamesIt) {
    const std::string path = ::testing::TempDir() + "worked.vhl";
    std::ofstream(path, std::ios::binary)
        << "Varnholt-Corvane Systems-Version2\r\nT\r\nN\r\nD\r\n100\r\n0.00001\r\n0.02\r\n60\r\n"
           "10\r\n1.5\r\n1.00\r\n0.3\r\n0\r\n1\r\n1\r\n4\r\n5\r\n0.5\r\n0\r\n24\r\n0.2\r\n";
    const json j = designJson({path});
    // The caption names only the file's base name. CurrentFileName holds the full path.
    EXPECT_EQ(j["caption"], "worked.vhl - Varnholt");
    EXPECT_EQ(j["CurrentFileName"], path);
    EXPECT_EQ(j["values"]["appliedRingSurround"], true);
    EXPECT_EQ(j["values"]["appliedRingMargin"], 0.2);
    EXPECT_EQ(j["visible"]["lblfiltwarning"], true);
    EXPECT_EQ(j["status"][2], "Void Ratio = 0.3");
}

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string, which
// the failure test below relies on for the missing file.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The same bytes as the file written in the test above, shared by the tests below.
const std::string kWorkedProject =
    "Varnholt-Corvane Systems-Version2\r\nT\r\nN\r\nD\r\n100\r\n0.00001\r\n0.02\r\n60\r\n"
    "10\r\n1.5\r\n1.00\r\n0.3\r\n0\r\n1\r\n1\r\n4\r\n5\r\n0.5\r\n0\r\n24\r\n0.2\r\n";

// A file that failed to load is never a save target: the driver stops before any action,
// writes nothing and says why on standard error as well as in its report.
TEST(CliDesign, FilesThatCannotBeOpenedStopBeforeAnyAction) {
    // Replaces the first "Varnholt" (8 characters), the one in the header line, so only the header
    // is wrong.
    std::string misspelt = kWorkedProject;
    misspelt.replace(misspelt.find("Varnholt"), 8, "Varnhalt");
    std::string abc = kWorkedProject;
    abc.replace(abc.find("\r\n100\r\n") + 2, 3, "abc");
    struct Case {
        std::string name, contents, message;
    };
    for (const Case& c :
         {Case{"misspelt.vhl", misspelt, "Not a valid Soakaway File."},
          Case{"notes.txt", "notes\n", "Not a valid Soakaway File."},
          Case{"garage.vhl", abc, "garage.vhl, line 5 (Impermeable Area): 'abc' is not a number"},
          Case{"missing.vhl", "", "No such file or directory"}}) {
        SCOPED_TRACE(c.name);
        const std::string path = ::testing::TempDir() + c.name;
        // Removes anything left by an earlier run so that each case starts from exactly its own
        // contents.
        std::remove(path.c_str());
        if (!c.contents.empty()) std::ofstream(path, std::ios::binary) << c.contents;
        // The run names the same path to open and to save. Exit 1 and unchanged bytes show the
        // save never ran, and for the missing file, that no file was created.
        const CliRun run =
            runCli({"design", path, "--set", "projtit=Over", "--save", path, "--json"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(slurp(path), c.contents);
        const json j = json::parse(run.out);
        ASSERT_EQ(j["messages"].size(), 1u);
        EXPECT_NE(j["messages"][0].get<std::string>().find(c.message), std::string::npos);
        // The title stays empty because the failed load stopped the run before the --set was
        // applied.
        EXPECT_EQ(j["fields"]["projtit"], "");  // no action was applied
        EXPECT_EQ(j["caption"], "Varnholt");
        EXPECT_EQ(j["CurrentFileName"], " ");
        // The report still shows the file was named on the command line, even though its name was
        // not kept.
        EXPECT_EQ(j["flags"]["OpenFromCommandLine"], true);
    }
}

// --save writes only a project that opens again: a number field holding a text the reader
// refuses, or an empty option, makes it exit 1, saying which field, with nothing written.
TEST(CliDesign, SaveRefusesTextsTheFileCouldNotBeOpenedWith) {
    const std::string path = ::testing::TempDir() + "refused.vhl";
    // Each text is set in one numeric field and must stop the save with exit 1. The texts include
    // overflow, underflow, a non-ASCII letter, a comma decimal, a bare exponent, a sign, a point
    // and hex.
    for (const char* field : {"txtarea", "txtFOS"}) {
        for (const char* text :
             {"1e400", "1e-400", "abc", "\xc3\xa9", "1,5", "1e", "-", ".", "0x1"}) {
            SCOPED_TRACE(std::string(field) + "=" + text);
            // Removing the file first lets the exists check show that the refused save wrote
            // nothing.
            std::remove(path.c_str());
            const CliRun run =
                runCli({"design", "--set", std::string(field) + "=" + text, "--save", path});
            EXPECT_EQ(run.status, 1);
            // The message names the field by its label, not its control name.
            const std::string label =
                std::string(field) == "txtarea" ? "Impermeable Area" : "Factor of Safety";
            EXPECT_NE(
                run.err.find("Project NOT Saved! " + label + ": '" + text + "' is not a number."),
                std::string::npos)
                << run.err;
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
    // An empty void ratio is refused with its own wording, not the "is not a number" one.
    const CliRun empty = runCli({"design", "--set", "txtVR=", "--save", path});
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("Project NOT Saved! Void Ratio: no value is given."),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Saving never turns a named pipe into a file, and a read-only project stays read-only.
TEST(CliDesign, SaveLeavesWhatIsNotAFileAndKeepsAFilesMode) {
    const std::string pipe = ::testing::TempDir() + "pipe.vhl";
    std::remove(pipe.c_str());
    // The save target is a FIFO. The driver must refuse it; opening a FIFO for writing with no
    // reader would block the run.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const CliRun run = runCli({"design", "--save", pipe});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("It is a named pipe, not a regular file."), std::string::npos)
        << run.err;
    // The pipe is still a pipe afterwards, so the save neither replaced it nor wrote through it.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    std::remove(pipe.c_str());

    const std::string kept = ::testing::TempDir() + "read-only.vhl";
    std::filesystem::remove(kept);
    std::ofstream(kept, std::ios::binary) << kWorkedProject;
    // Only owner and group read bits are left, so a non-root save cannot write the file.
    std::filesystem::permissions(
        kept, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const CliRun over = runCli({"design", kept, "--set", "projtit=New", "--save", kept});
    const auto mode = std::filesystem::status(kept).permissions();
    EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // Root ignores the mode bits, so the save succeeds and the new title is in the file. Otherwise
    // it exits 1 and the bytes are untouched. In both cases the mode is checked unchanged.
    if (::geteuid() == 0) {
        EXPECT_EQ(over.status, 0) << over.err;
        EXPECT_NE(slurp(kept).find("\r\nNew\r\n"), std::string::npos);
    } else {
        EXPECT_EQ(over.status, 1);
        EXPECT_EQ(slurp(kept), kWorkedProject);
    }
    // Write permission is restored so the next run can remove the file.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_all);
}

// An older, shorter file opens, with the options' defaults, and says what it lacked.
TEST(CliDesign, AShortFileOpensAndSaysWhichLinesWereMissing) {
    const std::string path = ::testing::TempDir() + "short.vhl";
    std::ofstream(path, std::ios::binary)
        << kWorkedProject.substr(0, kWorkedProject.find("\r\n0.3\r\n") + 2);
    const json j = designJson({path});
    // A short file opens with one message naming the last line read and the range that was
    // missing.
    EXPECT_EQ(j["messages"], json({"short.vhl ends after line 11; lines 12 to 21 were missing "
                                   "and their fields take their default values."}));
    // The void ratio's default, 0.3, is the same value the full file carries.
    EXPECT_EQ(j["fields"]["txtVR"], "0.3");
    EXPECT_EQ(j["status"][2], "Void Ratio = 0.3");
    EXPECT_EQ(j["status"][3], "Factor of Safety = 1");
    EXPECT_EQ(j["CurrentFileName"], path);
}

TEST(CliDesign, EachRunoffDialogCloseWidensTheTrench) {
    struct Case {
        std::vector<std::string> closes;
        std::string width, length;
    };
    // Each --vrc-ok is one close of the runoff dialog. A single close widens 0.5 to 0.33. Closing
    // again after setting the coefficient to 0.9 widens further and shortens the trench to 8.60.
    for (const Case& c : {Case{{"--vrc-ok"}, "0.33", "9.78"},
                          Case{{"--vrc-ok", "--set", "txtVRC=0.9", "--vrc-ok"}, "0.34", "8.60"}}) {
        std::vector<std::string> args = {"--set",      "txtdepth=1.5", "--set",
                                         "lblwid=0.5", "--set",        "txtlength=10"};
        args.insert(args.end(), c.closes.begin(), c.closes.end());
        const json j = designJson(with(args));
        EXPECT_EQ(j["fields"]["lblwid"], c.width);
        EXPECT_EQ(j["fields"]["txtlength"], c.length);
        EXPECT_TRUE(j["messages"].empty());
    }
}

TEST(CliDesign, RefusedRunoffCoefficientIsReportedAndResetOnly) {
    struct Case {
        std::string coefficient, message, after;
    };
    // 1.01 and 0 are refused and reset to 1.00. A lone "." is reported as unparsable and left in
    // the field.
    for (const Case& c : {Case{"1.01", "Incorrect runoff coefficient.", "1.00"},
                          Case{"0", "Incorrect runoff coefficient.", "1.00"},
                          Case{".", "'.' is not a valid floating point value", "."}}) {
        const json j =
            designJson(with({"--set", "txtdepth=1.5", "--set", "lblwid=0.5", "--set",
                             "txtlength=10", "--set", "txtVRC=" + c.coefficient, "--vrc-ok"}));
        EXPECT_EQ(j["messages"], json({c.message})) << c.coefficient;
        EXPECT_EQ(j["fields"]["txtVRC"], c.after);
        // The width and length equal those of the dialog-free run in the worked trench test, so
        // the refused close changed nothing.
        EXPECT_EQ(j["fields"]["lblwid"], "0.32");  // the dialog did not close
        EXPECT_EQ(j["fields"]["txtlength"], "10.01");
    }
}

TEST(CliDesign, OptionsOkReportsTheOptionsAndTakesTheRingFillOver) {
    // Void ratio 0.4, factor of safety 3, and the ring surround ticked with a 0.5 m margin, all
    // taken by one --options-ok.
    const json j =
        designJson(with({"--set", "txtdepth=1.5", "--set", "lblwid=0.5", "--set", "txtlength=10",
                         "--set", "txtVR=0.4", "--set", "txtFOS=3", "--check", "chkringsur=1",
                         "--set", "txtringmargin=0.5", "--options-ok"}));
    EXPECT_EQ(j["status"][2], "Void Ratio = 0.4");
    EXPECT_EQ(j["status"][3], "Factor of Safety = 3");
    EXPECT_EQ(j["values"]["appliedRingSurround"], true);
    EXPECT_EQ(j["values"]["appliedRingMargin"], 0.5);
    // rfind with position 0 checks that the text starts with "2 - 5.".
    EXPECT_EQ(j["fos_guidance"].get<std::string>().rfind("2 - 5.", 0), 0u);
    EXPECT_EQ(j["flags"]["solveWidth"], false);  // the width was solved under the new options
    EXPECT_EQ(j["fields"]["txtlength"], "10.07");
    EXPECT_EQ(j["fields"]["lblwid"], "0.30");
    EXPECT_TRUE(j["messages"].empty());
}

TEST(CliDesign, OptionsOkStopsAtATextThatIsNotANumber) {
    // The "." in the factor of safety stops the options, so nothing is applied and the void ratio
    // slot on the status bar stays empty.
    const json j = designJson({"--set", "txtVR=0.4", "--set", "txtFOS=.", "--options-ok"});
    EXPECT_EQ(j["messages"], json({"'.' is not a valid floating point value"}));
    EXPECT_EQ(j["status"][2], "");
}

TEST(CliDesign, UsageErrorsExitWithTwo) {
    // Each case is a misuse: an unknown field, a missing value, typing into lbltime, a check value
    // that is not accepted, an unknown page or flag, two files, or an unknown subcommand. Each
    // must exit 2 with a message on standard error and nothing on standard output.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"design", "--set", "txtnothing=1"},
                                               {"design", "--set"},
                                               {"design", "--type", "lbltime=1"},
                                               {"design", "--check", "chkbase=yes"},
                                               {"design", "--page", "side"},
                                               {"design", "--bogus"},
                                               {"design", "a.vhl", "b.vhl"},
                                               {"build"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_FALSE(run.err.empty());
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(CliDesign, TextSummaryNamesTheResults) {
    // Without --json the driver prints a text summary of labelled results, padded to a fixed
    // column.
    const CliRun run = runCli({"design", "--set", "txtarea=100", "--set", "txtrain=0.02", "--set",
                               "txtsinf=0.00001", "--set", "txtdepth=1.5", "--set", "lblwid=0.5",
                               "--set", "txtlength=10"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Length (m):                     10.01"), std::string::npos);
    EXPECT_NE(run.out.find("Half-empty time (h):            1.29"), std::string::npos);
}

TEST(CliDesign, SaveWritesTheProjectAndNamesIt) {
    // The file name contains spaces, and the caption must keep them.
    const std::string path = ::testing::TempDir() + "saved by driver.vhl";
    std::remove(path.c_str());
    const json j = designJson({"--set", "projtit=Garage", "--set", "txtarea=100", "--save", path});
    EXPECT_EQ(j["caption"], "saved by driver.vhl - Varnholt");
    EXPECT_EQ(j["CurrentFileName"], path);
    // A successful save clears the modified flag that the --set edits raised.
    EXPECT_EQ(j["flags"]["ProjectModified"], false);
    std::ifstream saved(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_EQ(bytes.rfind("Varnholt-Corvane Systems-Version2\r\nGarage\r\n\r\n\r\n100\r\n", 0), 0u);

    // Reopened, it comes back as it was saved.
    const json again = designJson({path});
    EXPECT_EQ(again["fields"]["projtit"], "Garage");
    EXPECT_EQ(again["fields"]["txtarea"], "100");
}

TEST(CliDesign, ASaveThatFailsSaysWhyAndExitsWithOne) {
    // A directory with a .vhl name cannot be written as a file. The run exits 1 with a message
    // beginning "Cannot" and leaves the caption unnamed.
    const std::string folder = ::testing::TempDir() + "a folder.vhl";
    std::filesystem::create_directories(folder);
    const CliRun run = runCli({"design", "--save", folder, "--json"});
    EXPECT_EQ(run.status, 1);
    const json j = json::parse(run.out);
    ASSERT_EQ(j["messages"].size(), 1u);
    EXPECT_EQ(j["messages"][0].get<std::string>().rfind("Cannot ", 0), 0u);
    EXPECT_EQ(j["caption"], "Varnholt");

    // A file name of one blank is refused as an invalid file name.
    const CliRun blank = runCli({"design", "--save", " ", "--json"});
    EXPECT_EQ(blank.status, 1);
    EXPECT_EQ(json::parse(blank.out)["messages"][0], "Project NOT Saved! Invalid filename.");
}

}  // namespace

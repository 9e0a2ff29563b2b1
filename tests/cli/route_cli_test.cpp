// The routing of a storm through the headless driver: its text, JSON, CSV and PDF say the same, the
// CSV keeps every drop of water, and what cannot be routed is refused with the engine's reason.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "pdf_words.h"

namespace {

using nlohmann::json;
using varnholt::testing::CliRun;
using varnholt::testing::runCli;

// Matches each regex metacharacter, so that regex_replace with the format "\$&" puts a backslash
// before every one and a text line can be searched for literally; a figure's "." or a bracket in a
// reason would otherwise match any character or open a group.
const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
// The sample project that every route and check run here reads, found under the source directory
// that the build passes in as VARNHOLT_SOURCE_DIR.
const std::string kSample = std::string(VARNHOLT_SOURCE_DIR) + "/samples/garage-roof.vhl";

// Puts the command and the sample project before the extra options, so each call reads "<command>
// <sample> <options>"; the options are taken by value and only appended to.
CliRun run(const std::string& command, std::vector<std::string> extra) {
    std::vector<std::string> args = {command, kSample};
    args.insert(args.end(), extra.begin(), extra.end());
    return runCli(args);
}

// Splits the text report into label and value at the first ": " of each line; a line without one
// fails the test and is skipped, and a label given twice keeps its last value, e.g. "Overflow:
// 0.00 m3" gives lines["Overflow"] == "0.00 m3".
std::map<std::string, std::string> textLines(const std::string& text) {
    std::map<std::string, std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(": ");
        EXPECT_NE(colon, std::string::npos) << line;
        if (colon != std::string::npos) lines[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return lines;
}

// The first line of the file goes to comment and the second to header; each further line is read
// as comma-separated numbers through std::stod, which throws on a cell that is not a number, and
// must hold the six columns the header names.
std::vector<std::vector<double>> csvRows(const std::string& path, std::string& comment,
                                         std::string& header) {
    std::ifstream in(path);
    std::getline(in, comment);
    std::getline(in, header);
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<double> row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::stod(cell));
        EXPECT_EQ(row.size(), 6u) << line;
        rows.push_back(row);
    }
    return rows;
}

// Each case runs route twice, as text and with --json, and holds every labelled figure of the text
// to its JSON key within the 0.01 that two decimals allow.
TEST(CliRoute, TheTextAndTheJsonGiveTheSameFigures) {
    struct Figure {
        const char* label;
        const char* key;
    };
    // Pairs each label of the text report with the key of the same figure under "results" in the
    // JSON.
    constexpr Figure kFigures[] = {
        {"Peak storage, routed", "peakStored"},
        {"Storage by the BRE 365 balance", "balance"},
        {"Routed less balance", "difference"},
        {"Overflow", "overflow"},
        {"Half empty from full, routed", "halfEmptyHoursFromFullRouted"},
        {"Half-empty time by the formula", "halfEmptyHoursFormula"},
        {"Half empty after the routed peak", "halfEmptyHoursRouted"},
        {"Empty after the routed peak", "emptyHours"},
    };
    // As the sample keeps it, and in a clay that is not empty within the week.
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, std::vector<std::string>{"--set", "txtsinf=0.0000002"}}) {
        SCOPED_TRACE(extra.empty() ? "the sample" : "clay");
        const CliRun text = run("route", extra);
        ASSERT_EQ(text.status, 0) << text.err;
        std::vector<std::string> asJson = extra;
        asJson.push_back("--json");
        const CliRun jsonRun = run("route", asJson);
        ASSERT_EQ(jsonRun.status, 0) << jsonRun.err;
        // Only "results" is kept; the series is not compared here.
        const json results = json::parse(jsonRun.out)["results"];
        auto lines = textLines(text.out);
        EXPECT_EQ(lines["Profile"], "uniform");
        EXPECT_EQ(lines["Wetted area"], "at the water level");
        for (const Figure& f : kFigures) {
            SCOPED_TRACE(f.label);
            ASSERT_TRUE(lines.count(f.label));
            // A null JSON figure is a time the routing did not reach; its text then starts with
            // the 28 characters of "not within the 7 days routed", and only that prefix is
            // compared.
            if (results[f.key].is_null()) {
                EXPECT_EQ(lines[f.label].substr(0, 28), "not within the 7 days routed");
                continue;
            }
            // Filled to the top, the difference is no figure: what spilled is.
            if (lines[f.label].starts_with("full; overflow ")) {
                EXPECT_NEAR(std::stod(lines[f.label].substr(15)), results["overflow"].get<double>(),
                            0.01);
                continue;
            }
            // The text shows two decimals.
            EXPECT_NEAR(std::stod(lines[f.label]), results[f.key].get<double>(), 0.01);
        }
        // The peak line holds the level, then " at ", then whole minutes: the level is held to
        // peakLevel, and the time must be peakSeconds over 60 rounded half away from zero, e.g.
        // 1830 s gives lround(30.5) = 31 and "31 min".
        const std::string peak = lines["Peak level"];
        EXPECT_NEAR(std::stod(peak), results["peakLevel"].get<double>(), 0.01);
        EXPECT_EQ(peak.substr(peak.find(" at ") + 4),
                  std::to_string(std::lround(results["peakSeconds"].get<double>() / 60)) + " min");
    }
    // The clay case is the one that shows a time not reached.
    EXPECT_TRUE(
        json::parse(
            run("route", {"--set", "txtsinf=0.0000002", "--json"}).out)["results"]["emptyHours"]
            .is_null());
}

// The series goes to a CSV through -o, with nothing on stdout, once with the wetted area at the
// water level and once at half depth, and is checked against the JSON of the same options.
TEST(CliRoute, TheCsvHoldsEverySampleAndLosesNoWater) {
    const std::string path = ::testing::TempDir() + "routed.csv";
    for (const bool halfDepth : {false, true}) {
        SCOPED_TRACE(halfDepth ? "half depth" : "at the level");
        // Removing the file first means a file left by the other pass or an earlier run cannot
        // satisfy the checks.
        std::filesystem::remove(path);
        std::vector<std::string> args = {"--set", "txtVRC=0.8", "--duration", "240"};
        if (halfDepth) args.push_back("--half-depth");
        std::vector<std::string> toFile = args;
        toFile.insert(toFile.end(), {"-o", path});
        const CliRun written = run("route", toFile);
        ASSERT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.out, "");
        args.push_back("--json");
        const json routed = json::parse(run("route", args).out);

        std::string comment, header;
        const auto rows = csvRows(path, comment, header);
        EXPECT_EQ(comment, halfDepth ? "# profile uniform, wetted area at half depth (BRE 365)"
                                     : "# profile uniform, wetted area at the water level");
        EXPECT_EQ(header,
                  "seconds (s),level (m),stored (m3),inflow (m3),infiltrated (m3),overflow (m3)");
        // One CSV row for each sample of the JSON series.
        ASSERT_EQ(rows.size(), routed["series"].size());
        for (const auto& row : rows) {
            // Columns are 0 seconds, 1 level, 2 stored, 3 inflow, 4 infiltrated and 5 overflow, so
            // row[3 + 1] is the infiltrated volume; stored plus infiltrated plus overflow must
            // equal the inflow so far, within a relative 1e-9 whose 1e-12 floor keeps the
            // tolerance above zero before any water has come in.
            const double balance = row[2] + row[3 + 1] + row[5];
            ASSERT_NEAR(balance, row[3], 1e-9 * std::max(row[3], 1e-12)) << row[0] << " s";
        }
        // Every drop that fell on 100 m2 at a runoff coefficient of 0.8 came in.
        const double depth = routed["results"]["stormDepth"].get<double>();
        // The last row's inflow is the whole storm on 100 m2 at 0.8: a storm depth of 0.03 m, for
        // instance, must give 100 × 0.8 × 0.03 = 2.4 m3, within a relative 1e-9.
        EXPECT_NEAR(rows.back()[3], 100 * 0.8 * depth, 1e-9 * 100 * 0.8 * depth);
        // Compared exactly, so the CSV must write the level with enough digits to read back as the
        // JSON's double.
        EXPECT_EQ(rows.back()[1], routed["series"].back()["level"].get<double>());
    }
}

// The half-depth report is written to PDF, turned back into text by pdftotext, and searched for
// every line of the text report of the same options.
TEST(CliRoute, ThePdfSaysWhatTheTextSays) {
    const std::string path = ::testing::TempDir() + "routed.pdf";
    std::filesystem::remove(path);
    const CliRun written = run("route", {"--half-depth", "-o", path});
    ASSERT_EQ(written.status, 0) << written.err;
    // With -layout a label and its value stay on one line, apart by spaces; "-" sends the text to
    // stdout.
    const std::string pdf = varnholt::testing::commandOutput("pdftotext -layout '" + path + "' -");
    EXPECT_NE(pdf.find("Project Title: Garage roof"), std::string::npos) << pdf;
    const CliRun text = run("route", {"--half-depth"});
    std::istringstream lines(text.out);
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(": ");
        // "label: value" becomes the escaped label, one or more spaces and the escaped value,
        // since the PDF sets the two in columns rather than after ": ".
        const std::regex laidOut(std::regex_replace(line.substr(0, colon), kSpecial, R"(\$&)") +
                                 " +" +
                                 std::regex_replace(line.substr(colon + 2), kSpecial, R"(\$&)"));
        EXPECT_TRUE(std::regex_search(pdf, laidOut)) << line << "\n" << pdf;
    }
}

// Each case adds -o to options that are refused, and expects its status, its reason on stderr and
// no file; status 2 goes with the wrong option values and 1 with what the storm source or the
// project cannot give.
TEST(CliRoute, RefusesWhatCannotBeRoutedAndWritesNothing) {
    const std::string path = ::testing::TempDir() + "refused.csv";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // An empty value clears the trench's length.
    const std::vector<std::string> noLength = {"--set", "txtlength="};
    for (const Case& c : {
             Case{{"--profile", "summer"},
                  2,
                  "The FSR 50 % summer profile is not built: no published table of it could be "
                  "cited."},
             Case{{"--profile", "winter"}, 2, "The FSR 75 % winter profile is not built"},
             Case{{"--duration", "45"}, 1, "The storm table holds no 45 min storm; it holds 5,"},
             Case{{"--step", "61"}, 2, "--step is 1 to 60 s, or 0 for a chosen step"},
             Case{{"--step", "a minute"}, 2, "--step needs a number, not 'a minute'"},
             Case{{"--step", "0.5"}, 2, "below 1 s would take millions of steps"},
             Case{noLength, 1,
                  "The trench on show has no length, so there is nothing to route a storm "
                  "through."},
             Case{{"--event", "site"}, 1, "The FSR source gives 10-year storms only"},
             Case{{"--event", "moon"}, 2, "--event is design, site or buildings"},
         }) {
        // Every case holds at least two arguments, so c.args[1] exists.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        // Removed before each case, so a file from an earlier case cannot hide a write.
        std::filesystem::remove(path);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", path});
        const CliRun r = run("route", args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // A .txt output is refused with status 2: only a .pdf or a .csv name is taken.
    const CliRun text = run("route", {"-o", ::testing::TempDir() + "routed.txt"});
    EXPECT_EQ(text.status, 2);
    EXPECT_NE(text.err.find("-o names a .pdf or a .csv file"), std::string::npos) << text.err;
}

// A project with the storm to route kept in its design check section.
std::string keptProject(const std::string& name, const std::string& checkLines) {
    // The sample is copied byte for byte and the "[Design check]" section is appended after it;
    // binary streams keep the "\r\n" endings as they are passed.
    const std::string path = ::testing::TempDir() + name;
    std::ifstream sample(kSample, std::ios::binary);
    std::ofstream out(path, std::ios::binary);
    out << sample.rdbuf() << "[Design check]\r\n" << checkLines;
    return path;
}

// With no options, the kept routeduration and routearea set the storm and the wetted area;
// --duration 240 replaces the duration alone, and the half-depth area stays.
TEST(CliRoute, StartsFromTheStormTheProjectKeepsAndChangesOnlyWhatIsGiven) {
    const std::string kept =
        keptProject("kept-route.vhl", "routeduration=120\r\nroutearea=halfdepth\r\n");
    auto lines = [&](std::vector<std::string> extra) {
        extra.insert(extra.begin(), {"route", kept});
        const CliRun r = runCli(extra);
        EXPECT_EQ(r.status, 0) << r.err;
        return textLines(r.out);
    };
    auto asKept = lines({});
    EXPECT_EQ(asKept["Storm"].substr(0, 8), "120 min,");
    EXPECT_NE(asKept["Storm"].find("(chosen)"), std::string::npos);
    EXPECT_EQ(asKept["Wetted area"], "at half depth (BRE 365)");
    auto longer = lines({"--duration", "240"});
    EXPECT_EQ(longer["Storm"].substr(0, 8), "240 min,");
    EXPECT_EQ(longer["Wetted area"], "at half depth (BRE 365)");

    // The check takes the routed time when the project says so, without --route.
    const std::string taken =
        keptProject("kept-check.vhl", "routeduration=120\r\nroutedcheck=1\r\n");
    // routedcheck=1 in the project must make check report the routed half-empty time without
    // --route.
    const CliRun check = runCli({"check", taken});
    EXPECT_NE(check.out.find("h routed from full with the wetted area at the water level"),
              std::string::npos)
        << check.out << check.err;
}

TEST(CliRoute, CheckTakesTheRoutedHalfEmptyTimeWhenAsked) {
    // Runs check with --json and returns the reason of the item named "Half-empty time", or an
    // empty string if no item has that name; any status but 2 is taken, so a failing verdict still
    // lets the reason be read.
    auto halfEmptyReason = [](std::vector<std::string> extra) {
        extra.push_back("--json");
        const CliRun r = run("check", extra);
        EXPECT_NE(r.status, 2) << r.err;
        const json report = json::parse(r.out);
        for (const json& item : report["checks"])
            if (item["name"] == "Half-empty time") return item["reason"].get<std::string>();
        return std::string();
    };
    const std::string formula = halfEmptyReason({});
    EXPECT_EQ(formula.find("routed"), std::string::npos) << formula;

    // The routed time from full beside the formula's, as the route command gives them.
    auto routed = textLines(run("route", {}).out);
    // The expected reason is built from the route text: the formula's figure cut at its first
    // comma, the routed time from full taken whole, and the sentence must open the reason (find ==
    // 0).
    const std::string reason = halfEmptyReason({"--route"});
    EXPECT_EQ(
        reason.find("The trench on show half empties from full in " +
                    routed["Half-empty time by the formula"].substr(
                        0, routed["Half-empty time by the formula"].find(',')) +
                    " by the BRE 365 formula and in " + routed["Half empty from full, routed"] +
                    " routed from full with the wetted area at the water level"),
        0u)
        << reason;
    // The check takes the time from full, so the time after the routed peak is not named.
    EXPECT_EQ(reason.find("peak"), std::string::npos) << reason;
    EXPECT_NE(halfEmptyReason({"--route", "--half-depth"}).find("wetted area at half depth"),
              std::string::npos);

    // --half-depth without --route, and --route with the winter profile, are both refused with
    // status 2 and print nothing.
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"--half-depth"}, {"--route", "--profile", "winter"}}) {
        const CliRun r = run("check", refused);
        EXPECT_EQ(r.status, 2) << refused.back();
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace

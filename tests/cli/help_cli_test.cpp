// The README's driver documentation against the driver's own help: a new option that nobody
// documents, or a documented one that was dropped or renamed, fails here. The README gives each
// command a synopsis; "[ACTION ...]" stands for the options of the actions' table and
// "[critical's options]" for the storm options critical adds to design and sheet. An option of
// the help with more than one name (-o,--output) is documented by any of them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace varnholt {
namespace {

using Names = std::set<std::string>;

Names optionsIn(const std::string& text) {
    static const std::regex option(R"((?:^|[\s\[`|])(-o|--[a-z][a-z0-9-]*))");
    Names names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

Names minus(Names all, const Names& taken) {
    for (const std::string& name : taken) all.erase(name);
    return all;
}

struct Readme {
    std::map<std::string, std::string> synopsis;  // by command, its continuation lines joined
    Names actions;
};

Readme readReadme() {
    std::ifstream in(std::string(VARNHOLT_SOURCE_DIR) + "/README.md");
    Readme readme;
    const std::string prefix = "    build/cli/varnholt-cli ";
    std::string line, *open = nullptr;
    while (std::getline(in, line)) {
        if (open) {
            *open += " " + line;
        } else if (line.rfind(prefix, 0) == 0 && line.find(" [FILE.vhl]") != std::string::npos) {
            const std::string command =
                line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size());
            open = &readme.synopsis[command];
            *open = line;
        } else if (line.rfind("| `-", 0) == 0) {
            const Names cell = optionsIn(line.substr(0, line.find('|', 2)));
            readme.actions.insert(cell.begin(), cell.end());
        }
        if (open && (line.empty() || line.back() != '\\')) open = nullptr;
    }
    return readme;
}

Names documented(const Readme& readme, const std::string& command) {
    const std::string& synopsis = readme.synopsis.at(command);
    Names names = optionsIn(synopsis);
    if (synopsis.find("[ACTION ...]") != std::string::npos)
        names.insert(readme.actions.begin(), readme.actions.end());
    if (synopsis.find("[critical's options]") != std::string::npos) {
        const Names storms = minus(minus(optionsIn(readme.synopsis.at("critical")),
                                         optionsIn(readme.synopsis.at("design"))),
                                   optionsIn(readme.synopsis.at("sheet")));
        names.insert(storms.begin(), storms.end());
    }
    return names;
}

// Each option line of the help, as the names it goes by; the help option itself aside.
std::vector<Names> helpOptions(const std::string& help) {
    static const std::regex line(R"(^  (-[a-z]|--[a-z][a-z0-9-]*)((?:,--?[a-z][a-z0-9-]*)*))");
    std::vector<Names> options;
    std::istringstream in(help);
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        Names names = {m[1]};
        std::istringstream more(m[2]);
        for (std::string alias; std::getline(more, alias, ',');)
            if (!alias.empty()) names.insert(alias);
        if (!names.count("--help")) options.push_back(names);
    }
    return options;
}

TEST(CliHelp, EveryCommandsOptionsAreTheReadmes) {
    const Readme readme = readReadme();
    ASSERT_EQ(readme.synopsis.size(), 5u);
    ASSERT_GE(readme.actions.size(), 12u);
    for (const std::string command : {"design", "sheet", "critical", "check", "route"}) {
        SCOPED_TRACE(command);
        const testing::CliRun help = testing::runCli({command, "--help"});
        ASSERT_EQ(help.status, 0) << help.err;
        const std::vector<Names> options = helpOptions(help.out);
        ASSERT_FALSE(options.empty()) << help.out;
        const Names inReadme = documented(readme, command);
        Names inHelp;
        for (const Names& names : options) {
            bool named = false;
            for (const std::string& name : names) named = named || inReadme.count(name);
            EXPECT_TRUE(named) << *names.begin() << " is in --help, not in the README";
            inHelp.insert(names.begin(), names.end());
        }
        for (const std::string& name : inReadme)
            EXPECT_TRUE(inHelp.count(name)) << name << " is in the README, not in --help";
    }
}

TEST(CliHelp, HelpIsAskedForAnywhereAndExitsWithZero) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"help"}, {"check", "--set", "txtarea=1", "-h"}}) {
        const testing::CliRun run = testing::runCli(args);
        EXPECT_EQ(run.status, 0) << args.back();
        EXPECT_NE(run.out.find("Usage: varnholt-cli"), std::string::npos) << run.out;
        EXPECT_EQ(run.err, "");
    }
    // A command's help names its own options and what its exit statuses mean.
    const std::string check =
        std::regex_replace(testing::runCli({"check", "--help"}).out, std::regex(R"(\s+)"), " ");
    for (const char* says : {"--strict", "--pit-test D,T", "3 when a check", "2 on a usage error"})
        EXPECT_NE(check.find(says), std::string::npos) << says << "\n" << check;
}

}  // namespace
}  // namespace varnholt

// The help's worked examples quote the driver: each page's example command is run as printed
// and every figure the page marks must stand on the driver's line it names, so a change of a
// formula or of a table that moves a figure shows here before a reader meets a stale page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VARNHOLT_SOURCE_DIR;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// `text` inside `line`, not as part of a longer number or word: "6.25" is not in "16.25".
bool holdsAsItself(const std::string& line, const std::string& text) {
    for (std::size_t at = line.find(text); at != std::string::npos; at = line.find(text, at + 1)) {
        const auto joins = [](char c) { return std::isalnum(static_cast<unsigned char>(c)); };
        const bool before = at > 0 && (joins(line[at - 1]) ||
                                       (line[at - 1] == '.' && at > 1 && joins(line[at - 2])));
        const std::size_t end = at + text.size();
        const bool after =
            end < line.size() &&
            (joins(line[end]) || (line[end] == '.' && end + 1 < line.size() &&
                                  std::isdigit(static_cast<unsigned char>(line[end + 1]))));
        if (!before && !after) return true;
    }
    return false;
}

// The command as the page prints it, with its line continuations, made into arguments; a data
// file named bare is one of the program's samples or test data.
std::vector<std::string> argumentsOf(std::string command) {
    command = std::regex_replace(command, std::regex("\\\\\\s*\\n"), " ");
    std::istringstream words(command);
    std::vector<std::string> args;
    for (std::string w; words >> w;) {
        for (const char* folder : {"samples", "tests/data/feh"})
            if (w.find('/') == std::string::npos && fs::is_regular_file(kSource / folder / w))
                w = (kSource / folder / w).string();
        args.push_back(w);
    }
    return args;
}

TEST(HelpFigures, EveryWorkedFigureStandsOnTheDriversLineItNames) {
    const std::regex example(R"re(<pre class="example">([^<]*)</pre>)re");
    const std::regex figure(R"re(<span class="figure" data-value="([^"]*)">([^<]*)</span>)re");
    // Each method page teaches by one worked example.
    std::set<std::string> methodPages = {
        "trench_sizing.htm",    "ring_sizing.htm",  "half_empty.htm",
        "factor_of_safety.htm", "fsr_rainfall.htm", "feh_rainfall.htm",
        "events.htm",           "routing.htm",      "crates.htm"};
    for (const auto& entry : fs::directory_iterator(kSource / "resources/help")) {
        if (entry.path().extension() != ".htm") continue;
        const std::string page = slurp(entry.path());
        const std::string name = entry.path().filename().string();
        std::smatch command;
        const bool hasExample = std::regex_search(page, command, example);
        const auto figures = std::sregex_iterator(page.begin(), page.end(), figure);
        if (!hasExample) {
            EXPECT_EQ(figures, std::sregex_iterator()) << name << " quotes figures of no example";
            continue;
        }
        methodPages.erase(name);
        SCOPED_TRACE(name);
        std::vector<std::string> args = argumentsOf(command[1]);
        ASSERT_EQ(args.front(), "varnholt-cli");
        args.erase(args.begin());
        const testing::CliRun run = testing::runCli(args);
        // check exits with 3 when a check fails; the example's figures are what counts.
        ASSERT_TRUE(run.status == 0 || run.status == 3) << run.err;
        EXPECT_NE(figures, std::sregex_iterator()) << "an example with no figure marked";
        for (auto f = figures; f != std::sregex_iterator(); ++f) {
            const std::string label = (*f)[1], value = (*f)[2];
            bool found = false;
            std::istringstream lines(run.out);
            for (std::string line; !found && std::getline(lines, line);)
                found = holdsAsItself(line, label) && holdsAsItself(line, value);
            EXPECT_TRUE(found) << "no line of the driver holds " << label << " with " << value
                               << "\n"
                               << run.out;
        }
    }
    for (const std::string& name : methodPages) ADD_FAILURE() << name << " has no worked example";
}

}  // namespace
}  // namespace varnholt

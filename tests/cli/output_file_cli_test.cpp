// What the driver's -o may name, as a batch run by hand or by a script meets it: the project
// being read turned into a PDF under any name it goes by (the command once wrote over it and
// said it had succeeded), an FEH file or a saved project written over, an option taken for the
// file's name (`-o --json` wrote a PDF called "--json"), and a file that is not a PDF replaced
// unasked. Every refusal is a usage error with its reason, and the folder is left as it was,
// byte for byte, with no temporary file beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

namespace fs = std::filesystem;
using varnholt::testing::CliRun;
using varnholt::testing::runCli;

const std::string kSample = std::string(VARNHOLT_SOURCE_DIR) + "/samples/garage-roof.vhl";
const std::string kFeh =
    std::string(VARNHOLT_SOURCE_DIR) + "/tests/data/feh/028115-maun-at-mansfield.xml";

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A site visit's notes, of the size such notes are.
std::string notes() {
    std::string text;
    for (int i = 1; i <= 400; ++i)
        text += "Trial pit " + std::to_string(i) + ": water fell 0.4 m in 65 minutes.\r\n";
    return text;
}

// Every entry of a folder and what it holds: a link its target, a file its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> seen;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const fs::path& p = entry.path();
        seen[p.filename().string()] = entry.is_symlink() ? "link to " + fs::read_symlink(p).string()
                                      : entry.is_regular_file() ? slurp(p)
                                      : entry.is_fifo()         ? "a named pipe"
                                                                : "something else";
    }
    return seen;
}

class OutputFileCli : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("output-file-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        makeFiles();
        here = fs::current_path();
        fs::current_path(dir);
    }
    // The project, the names it also goes by, and files that are no PDF, in a folder of its
    // own, the driver run from it; made again as they were, what else the folder holds gone.
    void makeFiles() {
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        fs::copy_file(kSample, dir / "site.vhl");
        fs::copy_file(kSample, dir / "other.vhl");
        fs::copy_file(kFeh, dir / "maun.xml");
        fs::create_symlink("site.vhl", dir / "link.vhl");
        fs::create_hard_link(dir / "site.vhl", dir / "hard.pdf");
        std::ofstream(dir / "notes.txt", std::ios::binary) << notes();
        std::ofstream(dir / "empty.pdf", std::ios::binary);
        std::ofstream(dir / "old.pdf", std::ios::binary) << "%PDF-1.4\n% an older sheet\n";
        // A link to the file a --save is yet to write.
        fs::create_symlink("copy.vhl", dir / "ahead.pdf");
    }
    void TearDown() override {
        fs::current_path(here);
        fs::remove_all(dir);
    }
    fs::path dir;
    fs::path here;
};

struct Refusal {
    std::vector<std::string> args;  // after the command's name
    std::string says;               // the message, or how it begins
};

std::vector<std::string> withCommand(const std::string& command,
                                     const std::vector<std::string>& args) {
    std::vector<std::string> all = {command};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

std::string shown(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
    return line;
}

void expectRefused(const std::vector<std::string>& args, const std::string& says,
                   const fs::path& dir, const std::map<std::string, std::string>& before) {
    SCOPED_TRACE(shown(args));
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("varnholt-cli: " + says, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(snapshot(dir), before);
}

TEST_F(OutputFileCli, RefusesWhatItMayNotWriteOverAndTouchesNothing) {
    const std::string site = (dir / "site.vhl").string();
    const std::string reads = "the project file this command reads";
    const std::string saves = "the file this command saves the project to (--save)";
    const std::string replaces = "; writing there would replace it";
    const std::vector<Refusal> everyCommand = {
        {{"site.vhl", "-o", "site.vhl"}, "-o 'site.vhl' is " + reads + replaces + "\n"},
        {{"site.vhl", "-o", site}, "-o '" + site + "' names 'site.vhl', " + reads + replaces},
        {{site, "-o", "./site.vhl"}, "-o './site.vhl' names '" + site + "', " + reads},
        {{"site.vhl", "-o", "link.vhl"}, "-o 'link.vhl' names 'site.vhl', " + reads},
        {{"link.vhl", "-o", "site.vhl"}, "-o 'site.vhl' names 'link.vhl', " + reads},
        {{"site.vhl", "-o", "hard.pdf"}, "-o 'hard.pdf' names 'site.vhl', " + reads},
        {{"site.vhl", "-o", "site.vhl", "--force"}, "-o 'site.vhl' is " + reads},
        {{"site.vhl", "--save", "copy.vhl", "-o", "copy.vhl"},
         "-o 'copy.vhl' is " + saves + replaces + "\n"},
        {{"site.vhl", "-o", "copy.vhl", "--save", "./copy.vhl"},
         "-o 'copy.vhl' names './copy.vhl', " + saves},
        {{"site.vhl", "--save", "copy.vhl", "-o", "ahead.pdf", "--force"},
         "-o 'ahead.pdf' names 'copy.vhl', " + saves},
        {{"site.vhl", "-o", "other.vhl"},
         "-o 'other.vhl' is a Varnholt project file, not a PDF; give --force to replace it\n"},
        {{"site.vhl", "-o", "notes.txt"},
         "-o 'notes.txt' is an existing file that is not a PDF; give --force to replace it\n"},
        {{"site.vhl", "-o", "empty.pdf"}, "-o 'empty.pdf' is an existing file that is not a PDF"},
        {{"site.vhl", "-o", "--json"},
         "-o needs a file name, not '--json' (a file whose name begins with '-' is written as "
         "./--json)\n"},
        {{"site.vhl", "-o", "-"}, "-o needs a file name, not '-'"},
        {{"site.vhl", "-o", "--set", "projtit=x"}, "-o needs a file name, not '--set'"},
        {{"site.vhl", "-o", ""}, "-o needs a file name, not an empty text\n"},
    };
    // Only the storm commands read an FEH file and may be asked for no PDF.
    const std::vector<Refusal> stormCommands = {
        {{"site.vhl", "--feh", "maun.xml", "--source", "feh13", "-o", "maun.xml", "--force"},
         "-o 'maun.xml' is the FEH file this command reads (--feh)" + replaces + "\n"},
        {{"site.vhl", "--force"}, "--force needs -o OUT.pdf\n"},
    };
    const auto before = snapshot(dir);
    for (const std::string command : {"sheet", "critical", "check"}) {
        std::vector<Refusal> cases = everyCommand;
        if (command != "sheet")
            cases.insert(cases.end(), stormCommands.begin(), stormCommands.end());
        // Check's own flags are never taken for -o's value.
        if (command == "check")
            cases.push_back(
                {{"site.vhl", "-o", "--strict"}, "-o needs a file name, not '--strict'"});
        for (const Refusal& c : cases)
            expectRefused(withCommand(command, c.args), c.says, dir, before);
    }
}

// Route keeps its rule of the file's ending, and shares the rule of the files it reads and saves.
TEST_F(OutputFileCli, RouteNeverWritesOverAFileItReadsOrSaves) {
    std::ofstream(dir / "depths.csv", std::ios::binary) << "hours,2,30,100\r\n1,12.1,24.3,33.0\r\n";
    const auto before = snapshot(dir);
    for (const Refusal& c : std::vector<Refusal>{
             {{"site.vhl", "--feh", "depths.csv", "-o", "depths.csv"},
              "-o 'depths.csv' is the FEH file this command reads (--feh); writing there would "
              "replace it\n"},
             {{"site.vhl", "--save", "copy.csv", "-o", "./copy.csv"},
              "-o './copy.csv' names 'copy.csv', the file this command saves the project to"},
             {{"site.vhl", "-o", "--json"}, "-o needs a file name, not '--json'"},
             {{"site.vhl", "-o", "notes.txt"}, "-o names a .pdf or a .csv file, not 'notes.txt'\n"},
             {{"site.vhl", "-o", "x.pdf", "--force"}, "unknown option '--force'\n"}})
        expectRefused(withCommand("route", c.args), c.says, dir, before);
}

// What may be written over is written over, and only that file changes: an older PDF, and
// with --force a file that is not one; a name that begins with '-' is given as ./-name.
TEST_F(OutputFileCli, WritesOverAPdfAndWithForceOverAnyOtherFile) {
    struct Write {
        std::vector<std::string> args;
        std::string file;
    };
    for (const auto& [command, status] :
         std::vector<std::pair<std::string, int>>{{"sheet", 0}, {"critical", 0}, {"check", 3}}) {
        for (const Write& w :
             std::vector<Write>{{{"site.vhl", "-o", "new.pdf"}, "new.pdf"},
                                {{"site.vhl", "-o", "old.pdf"}, "old.pdf"},
                                {{"site.vhl", "-o", "notes.txt", "--force"}, "notes.txt"},
                                {{"site.vhl", "--force", "-o", "other.vhl"}, "other.vhl"},
                                {{"site.vhl", "-o", "empty.pdf", "--force"}, "empty.pdf"},
                                {{"site.vhl", "-o", "./-o.pdf"}, "-o.pdf"}}) {
            const std::vector<std::string> args = withCommand(command, w.args);
            SCOPED_TRACE(shown(args));
            auto expected = snapshot(dir);
            const std::string old = expected[w.file];
            const CliRun run = runCli(args);
            EXPECT_EQ(run.status, status) << run.err;
            EXPECT_EQ(run.err, "");
            auto after = snapshot(dir);
            EXPECT_EQ(after[w.file].rfind("%PDF-", 0), 0u);
            EXPECT_NE(after[w.file], old);
            expected[w.file] = after[w.file];
            EXPECT_EQ(after, expected);  // no other file touched, no temporary file left
            makeFiles();
        }
    }
}

// A folder or a named pipe is no file to judge: the writer refuses it, with or without
// --force, as it always has, and the pipe is never opened to look inside (that would hang).
TEST_F(OutputFileCli, WhatIsNotAFileIsLeftToTheWriter) {
    ASSERT_EQ(::mkfifo((dir / "pipe.pdf").c_str(), 0644), 0);
    fs::create_directories(dir / "folder.pdf");
    const auto before = snapshot(dir);
    for (const std::string command : {"sheet", "critical", "check"}) {
        for (const std::vector<std::string>& more :
             {std::vector<std::string>{"-o", "pipe.pdf"}, {"-o", "pipe.pdf", "--force"}}) {
            std::vector<std::string> args = withCommand(command, {"site.vhl"});
            args.insert(args.end(), more.begin(), more.end());
            SCOPED_TRACE(shown(args));
            const CliRun run = runCli(args);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err,
                      "Cannot write file \"pipe.pdf\". It is a named pipe, not a regular file.\n");
            EXPECT_EQ(snapshot(dir), before);
        }
        const CliRun folder = runCli(withCommand(command, {"site.vhl", "-o", "folder.pdf"}));
        EXPECT_EQ(folder.status, 1) << command;
        EXPECT_EQ(folder.err.rfind("Cannot create file \"folder.pdf\"", 0), 0u) << folder.err;
        EXPECT_EQ(snapshot(dir), before);
    }
}

}  // namespace

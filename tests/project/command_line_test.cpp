// Guards opening a project named on the command line: the unquoted path put back together,
// the caption and file name of an opened project, and a failure that leaves the request set.
#include "project/command_line.h"

#include <gtest/gtest.h>

#include "formats/project_file.h"
#include "scripted_prompts.h"

namespace varnholt {
namespace {

// The last case shows that a trailing lone blank argument adds nothing: the joined text is the
// path without trailing blanks.
TEST(CommandLine, ArgumentsAreJoinedWithSingleBlanks) {
    EXPECT_EQ(joinArguments({}), "");
    EXPECT_EQ(joinArguments({"/tmp/a.vhl"}), "/tmp/a.vhl");
    EXPECT_EQ(joinArguments({"/tmp/My", "Soak", "away.vhl"}), "/tmp/My Soak away.vhl");
    EXPECT_EQ(joinArguments({"/tmp/x.vhl", " "}), "/tmp/x.vhl");
}

class CommandLoad : public ::testing::Test {
protected:
    // The command line is handed to the record before the design is created and first shown, and
    // only then does commandload act on it through the lifecycle's in-memory storage and scripted
    // prompts.
    void startWith(const std::vector<std::string>& args) {
        handOverCommandLine(design.record(), args);
        design.create("today");
        design.firstShow();
        outcome = commandload(design, lifecycle, args);
    }

    Design design;
    testing::ScriptedPrompts prompts;
    testing::MemoryStorage storage;
    ProjectLifecycle lifecycle{design, prompts, storage};
    LoadOutcome outcome{};
};

TEST_F(CommandLoad, NothingNamed) {
    startWith({});
    EXPECT_EQ(outcome, LoadOutcome::nothingNamed);
    EXPECT_EQ(design.record().caption, "Varnholt");
    // With nothing named the file name stays a single blank.
    EXPECT_EQ(design.record().CurrentFileName, " ");
}

// The file is stored under the path with one blank; the two pieces joined must match it exactly,
// and the applied ring margin of 0.3 shows the file's values were taken in.
TEST_F(CommandLoad, OpensAPathThatArrivedInPieces) {
    Design other;
    other.record().setChecked(Check::chkringsur, true);
    other.record().place(Field::txtringmargin, "0.3");
    storage.files["/data/site plan.vhl"] = writeProjectFile(other.record());

    startWith({"/data/site", "plan.vhl"});
    EXPECT_EQ(outcome, LoadOutcome::opened);
    EXPECT_EQ(design.record().CurrentFileName, "/data/site plan.vhl");
    EXPECT_EQ(design.record().caption, "site plan.vhl - Varnholt");
    EXPECT_FALSE(design.record().OpenFromCommandLine);
    EXPECT_FALSE(design.record().flags.ProjectModified);
    EXPECT_DOUBLE_EQ(design.record().appliedRingMargin, 0.3);
    EXPECT_TRUE(prompts.questions.empty());
}

// The stored name has two blanks but rejoining yields one, so the lookup misses and the message
// names the single-blank path.
TEST_F(CommandLoad, ARunOfBlanksIsNotTheFilesName) {
    storage.files["/data/site  plan.vhl"] = writeProjectFile(Design().record());
    startWith({"/data/site", "plan.vhl"});  // the desktop split the path at its two blanks
    EXPECT_EQ(outcome, LoadOutcome::failed);
    EXPECT_EQ(prompts.messages,
              std::vector<std::string>{
                  "Cannot open file \"/data/site plan.vhl\". No such file or directory."});
}

// A refused file leaves OpenFromCommandLine set and the caption untouched.
TEST_F(CommandLoad, AFileThatIsNotAProjectLeavesTheRequestSet) {
    storage.files["/data/notes.vhl"] = "shopping list\r\n";
    startWith({"/data/notes.vhl"});
    EXPECT_EQ(outcome, LoadOutcome::failed);
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Not a valid Soakaway File."});
    EXPECT_TRUE(design.record().OpenFromCommandLine);
    EXPECT_EQ(design.record().caption, "Varnholt");
}

}  // namespace
}  // namespace varnholt

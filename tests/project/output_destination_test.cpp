// Guards what a PDF written to a path would replace, the judgement behind the driver's -o and
// the windows' Save as PDF: a file told by what it holds and never by its name, the project in
// use found under any other name (a link, a hard link, another spelling, a link to a file a
// save is yet to write), and a named pipe judged without being opened, which would hang.
#include "project/output_destination.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace varnholt {
namespace {

namespace fs = std::filesystem;
using Kind = Destination::Kind;

class OutputDestination : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("destination-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        write("site.vhl", "Varnholt-Corvane Systems-Version2\r\nSite\r\n");
        write("old.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n");
        write("notes.pdf", "Site visit: the trial pit filled with water overnight.\n");
        write("empty.pdf", "");
        write("pdf.txt", "%PDF");  // the start of one, cut short
        fs::create_symlink("site.vhl", dir / "link.pdf");
        fs::create_hard_link(dir / "site.vhl", dir / "hard.pdf");
        fs::create_symlink("saved-later.vhl", dir / "ahead.pdf");
        fs::create_directories(dir / "folder.pdf");
        ASSERT_EQ(::mkfifo((dir / "pipe.pdf").c_str(), 0644), 0);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string at(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(OutputDestination, TellsAFileByWhatItHolds) {
    struct Case {
        const char* name;
        Kind kind;
    };
    for (const Case& c : {Case{"new.pdf", Kind::nothing}, Case{"old.pdf", Kind::pdf},
                          Case{"site.vhl", Kind::project}, Case{"link.pdf", Kind::project},
                          Case{"notes.pdf", Kind::otherFile}, Case{"empty.pdf", Kind::otherFile},
                          Case{"pdf.txt", Kind::otherFile}, Case{"folder.pdf", Kind::notAFile},
                          Case{"pipe.pdf", Kind::notAFile}, Case{"ahead.pdf", Kind::nothing},
                          Case{"missing/new.pdf", Kind::nothing}}) {
        EXPECT_EQ(examineDestination(at(c.name), {}).kind, c.kind) << c.name;
    }
}

TEST_F(OutputDestination, FindsAFileInUseUnderAnyName) {
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    const std::vector<std::string> inUse = {" ", "site.vhl", at("saved-later.vhl")};
    struct Case {
        std::string path;
        int which;  // the file in use it is, or -1
    };
    for (const Case& c : {Case{"site.vhl", 1}, Case{"./site.vhl", 1}, Case{at("site.vhl"), 1},
                          Case{at("folder.pdf") + "/../site.vhl", 1}, Case{"link.pdf", 1},
                          Case{"hard.pdf", 1}, Case{"saved-later.vhl", 2}, Case{"ahead.pdf", 2},
                          Case{"old.pdf", -1}, Case{"new.pdf", -1}, Case{" ", -1}}) {
        const Destination found = examineDestination(c.path, inUse);
        EXPECT_EQ(found.kind == Kind::inUse ? static_cast<int>(found.inUse) : -1, c.which)
            << c.path;
    }
    // The file in use named through a link is found from its own name too.
    EXPECT_EQ(examineDestination("site.vhl", {"link.pdf"}).kind, Kind::inUse);
    fs::current_path(here);
}

TEST_F(OutputDestination, TheWindowAsksBeforeEveryReplacementAndNeverReplacesTheOpenProject) {
    using Step = PdfSaveStep::Kind;
    struct Case {
        const char* name;
        Step step;
        std::string text;
    };
    const std::string replace = "\nDo you want to replace it?";
    for (const Case& c :
         {Case{"new.pdf", Step::write, ""},
          Case{"old.pdf", Step::ask, "\"old.pdf\" already exists." + replace},
          Case{"notes.pdf", Step::ask,
               "\"notes.pdf\" is not a PDF. Replacing it with the PDF loses what it holds." +
                   replace},
          Case{"empty.pdf", Step::ask,
               "\"empty.pdf\" is not a PDF. Replacing it with the PDF loses what it holds." +
                   replace},
          Case{"hard.pdf", Step::refuse,
               "\"hard.pdf\" is the project file that is open. A PDF saved there would "
               "replace the project: choose another name."},
          Case{"site.vhl", Step::refuse,
               "\"site.vhl\" is the project file that is open. A PDF saved there would "
               "replace the project: choose another name."},
          Case{"folder.pdf", Step::write, ""}}) {
        const PdfSaveStep step = pdfSaveStep(at(c.name), at("site.vhl"));
        EXPECT_EQ(step.kind, c.step) << c.name;
        EXPECT_EQ(step.text, c.text) << c.name;
    }
    // Another project is asked for, and with no project open the project's file is one too.
    for (const char* open : {" ", ""}) {
        const PdfSaveStep step = pdfSaveStep(at("site.vhl"), open);
        EXPECT_EQ(step.kind, Step::ask);
        EXPECT_EQ(step.text,
                  "\"site.vhl\" is a Varnholt project file, not a PDF. Replacing it with the PDF "
                  "loses the project." +
                      replace);
    }
}

}  // namespace
}  // namespace varnholt

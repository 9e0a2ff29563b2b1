// The main window's caption in its one form: the file's name before the program's, whatever
// way the file came to be open, and the mark of unsaved changes after the name.
#include <gtest/gtest.h>

#include "engine/window_caption.h"

namespace varnholt {
namespace {

struct CaptionCase {
    const char* file;
    const char* mark;
    const char* caption;
};

TEST(WindowCaption, NamesTheFileFirstAndTheProgramAfter) {
    const CaptionCase cases[] = {
        {"", "", "Varnholt"},
        {" ", "[*]", "Varnholt[*]"},
        {"*.vhl", "", "Varnholt"},  // the refused pattern names no file
        {"/home/ann/garage-roof.vhl", "", "garage-roof.vhl - Varnholt"},
        {"/home/ann/site plan.vhl", "[*]", "site plan.vhl[*] - Varnholt"},
        {"C:\\Jobs\\yard.vhl", "", "yard.vhl - Varnholt"},
        {"yard.vhl", "", "yard.vhl - Varnholt"},
    };
    for (const CaptionCase& c : cases)
        EXPECT_EQ(windowCaption(c.file, c.mark), c.caption) << c.file;
}

}  // namespace
}  // namespace varnholt

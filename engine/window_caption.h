#pragma once

#include <string>
#include <string_view>

namespace varnholt {

// Whether `CurrentFileName` names a file: a single blank is the mark of none, and "*.vhl" is
// the pattern a save dialog refuses.
bool namesAFile(std::string_view currentFileName);

// The main window's caption, in the one form desktop programs use: the open file's name first,
// then the program's ("garage-roof.vhl - Varnholt"), or the program's alone while no file is
// open. `modifiedMark`, if given, follows the file's name (or the program's), where the window
// system shows the mark of unsaved changes.
std::string windowCaption(std::string_view currentFileName, std::string_view modifiedMark = {});

}  // namespace varnholt

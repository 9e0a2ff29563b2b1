#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace varnholt {

// What a file written to a path would replace. The driver's -o and the windows' Save as PDF
// both judge a path by it, so that neither writes a PDF over the project it works on.
struct Destination {
    enum class Kind {
        nothing,    // no file there yet
        inUse,      // one of the files in use, however it is named (link, other spelling)
        pdf,        // a file that begins as every PDF does
        project,    // a Varnholt project file
        otherFile,  // any other file, an empty one too, or one that cannot be read to tell
        notAFile,   // a folder, a device, a pipe: the writer refuses it with its own words
    };
    Kind kind = Kind::nothing;
    std::size_t inUse = 0;  // with Kind::inUse, which of the files in use it is
};

// Judges `path` by what it holds, never by its name. `inUse` are files that must not be
// replaced: the same file under any name is found by its identity where both exist, and
// otherwise by where a write would land (links followed, even to a file not there yet, as
// one a command saves before it writes). Blank names in `inUse` stand for no file.
Destination examineDestination(const std::string& path, const std::vector<std::string>& inUse);

// What the window does before it saves a PDF to `path` over the project file that is open
// (`openProject`, blank when it has none): write, ask the Yes/No `text` first, or refuse
// with the message `text`. Every existing file is asked for, a PDF too, so the file dialog
// need not ask again.
struct PdfSaveStep {
    enum class Kind { write, ask, refuse };
    Kind kind = Kind::write;
    std::string text;
};
PdfSaveStep pdfSaveStep(const std::string& path, const std::string& openProject);

}  // namespace varnholt

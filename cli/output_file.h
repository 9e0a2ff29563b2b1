#pragma once

#include <string>
#include <vector>

#include "design_command.h"

namespace varnholt {

// The file a command writes with -o, and what it may name: the rule of every command that
// writes one, kept here so that they cannot drift apart.
struct OutputFile {
    std::string path;    // empty when none is asked for
    bool force = false;  // --force: an existing file that is not a PDF may be replaced
};

// -o's value: a file name, never an option taken for one (`-o --json`) nor an empty text.
bool acceptOutputName(const std::string& option, const std::string& value, std::string& error);

// -o OUT.pdf (or --output) and --force, kept in `output`; a name refused by acceptOutputName
// is a usage error at once.
void addOutputOptions(CLI::App& command, OutputFile& output, const std::string& help);

// Whether `output` may be written, judged once the command line is read and before anything
// is opened or written, so that a refusal loses nothing: it is a file the command reads (the
// project, the --feh file) or saves (--save), or, for a PDF, an existing file that is not a
// PDF while --force is not given, or --force without -o; false with the reason then. A folder,
// a device or a pipe is left to the writer, which refuses it with the system's words.
bool checkOutput(const OutputFile& output, const DesignRequest& design, const std::string& fehFile,
                 bool pdf, std::string& error);

}  // namespace varnholt

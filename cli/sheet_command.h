#pragma once

#include <string>
#include <vector>

#include "design_command.h"
#include "output_file.h"

namespace varnholt {

struct SheetRequest {
    DesignRequest design;  // the project and the actions, as for "design"
    OutputFile output;     // where the PDF goes
};

// The options of "sheet": those of "design" (without --json), -o OUT.pdf and --force.
void addSheetOptions(CLI::App& command, SheetRequest& request);

// Once the command line is read: -o is given, and the rules of checkDesignRequest and
// checkOutput hold. False with the message otherwise.
bool checkSheetRequest(const CLI::App& command, const SheetRequest& request, std::string& error);

// Starts as "design" does, applies the actions, then runs the Print command into a PDF.
// Returns 0, or 1 when there is no sheet: the file could not be read, a --save failed, a main
// input is empty, a value does not read as a number, or the PDF could not be written.
// `messages` gets every message shown, the reason for a failure last. Needs a
// QGuiApplication.
int runSheet(const SheetRequest& request, std::string& messages);

}  // namespace varnholt

#pragma once

#include <string>
#include <vector>

#include "check_options.h"
#include "design_command.h"
#include "output_file.h"

namespace varnholt {

struct CriticalRequest {
    DesignRequest design;  // the project and the actions, as for "design"
    CheckOptions options;  // the storms' source and figures, over the project's
    OutputFile output;     // a PDF of the record instead of the table, when given
};

// The options of "critical": those of "design", the storms' options, -o OUT.pdf and --force.
void addCriticalOptions(CLI::App& command, CriticalRequest& request);

// Once the command line is read: the rules of checkDesignRequest and checkOutput. False with
// the message otherwise.
bool checkCriticalRequest(const CLI::App& command, const CriticalRequest& request,
                          std::string& error);

// Starts as "design" does, applies the actions, then works the critical storm table from the
// project's storm inputs with the options over them: printed on `out` (text or JSON), or
// written as a PDF. Returns 0, or 1 when a file could not be read or an FEH file is refused, a
// design value is not a number, a site value is refused or the PDF could not be written;
// `messages` then says why. Writing a PDF needs a QGuiApplication.
int runCritical(const CriticalRequest& request, std::string& out, std::string& messages);

}  // namespace varnholt

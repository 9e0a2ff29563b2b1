/*
 * Runs the "sheet" command, which takes the options of "design" plus -o and --force.
 * checkSheetRequest refuses a stray --json and a missing -o before the design and output rules are
 * checked. runSheet opens the project in a session and applies the actions, fills the data sheet
 * from the record when prepareDataSheet allows it, then, once the session is over, draws the PDF
 * and writes it atomically.
 */
#include "sheet_command.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "engine/errors.h"
#include "engine/print_command.h"
#include "output/sheet/data_sheet.h"
#include "project/qt/atomic_file.h"

namespace varnholt {

void addSheetOptions(CLI::App& command, SheetRequest& request) {
    addDesignOptions(command, request.design, false);
    addOutputOptions(command, request.output,
                     "after the actions, the Print command writes the data sheet to OUT.pdf "
                     "(atomically) instead of the printer");
}

bool checkSheetRequest(const CLI::App& command, const SheetRequest& request, std::string& error) {
    // --json is not declared for this command, so it is left among the remaining arguments, where
    // it is looked for to give a pointed message.
    const std::vector<std::string> stray = command.remaining();
    if (std::find(stray.begin(), stray.end(), "--json") != stray.end()) {
        error = "the sheet command writes a PDF; --json belongs to 'design'";
        return false;
    }
    if (request.output.path.empty()) {
        error = "the sheet command needs -o OUT.pdf";
        return false;
    }
    return checkDesignRequest(command, error) &&
           checkOutput(request.output, request.design, "", true, error);
}

int runSheet(const SheetRequest& request, std::string& error) {
    bool made = false;
    SheetContent content;
    const bool started = runSession(
        request.design, [&](Design& design, std::vector<std::string>& messages, bool started) {
            // When the session did not start, its messages become the error and nothing is tried.
            if (!started) {
                error = joinedLines(messages);
                return;
            }
            try {
                if (prepareDataSheet(design)) {
                    // The content is filled while the design still exists and is kept for use
                    // after the session.
                    content = fillSheet(design.record(), sheetDateToday());
                    made = true;
                } else {
                    messages.push_back(
                        "no data sheet: the impermeable area, rainfall depth, soil "
                        "infiltration rate and storm duration must all be given");
                }
            } catch (const ActionStopped& e) {
                messages.push_back(e.what());
            }
            error = joinedLines(messages);
        });
    if (!started) {
        // A fallback message, for a session that failed to start without showing any.
        if (error.empty()) error = "the project could not be started";
        return 1;
    }
    if (!made) return 1;

    // The report asks for its content through the lambda, which hands back the content filled
    // during the session.
    report::Report sheet = dataSheetReport(sheetWebAddress(), [&] { return content; });
    const QByteArray pdf = sheet.toPdf();
    if (auto failed = writeFileAtomically(request.output.path, pdf.toStdString())) {
        error = *failed;
        return 1;
    }
    return 0;
}

}  // namespace varnholt

/*
 * Guards the file a command writes with -o in two stages. While the line is read, acceptOutputName
 * refuses an empty name or one beginning with '-', and addOutputOptions records the path and
 * --force. Once the whole line is read, checkOutput gathers every file the command reads or saves,
 * asks examineDestination what the path is, and refuses a name that is one of them or, for a PDF
 * without --force, an existing file of another kind.
 */
#include "output_file.h"

#include <variant>

#include <CLI/CLI.hpp>

#include "option_parsing.h"
#include "project/command_line.h"
#include "project/output_destination.h"

namespace varnholt {

bool acceptOutputName(const std::string& option, const std::string& value, std::string& error) {
    if (value.empty()) {
        error = option + " needs a file name, not an empty text";
        return false;
    }
    // A forgotten name would otherwise take the next option as the file, and `-o -` would
    // not mean standard output.
    if (value.front() == '-') {
        error = option + " needs a file name, not '" + value +
                "' (a file whose name begins with '-' is written as ./" + value + ")";
        return false;
    }
    return true;
}

void addOutputOptions(CLI::App& command, OutputFile& output, const std::string& help) {
    // The lambda holds a reference to `output`, which must outlive parsing; a later -o replaces an
    // earlier one, and a refused name stops parsing at once.
    addValueOption(command, "-o,--output", "OUT.pdf", help, [&output](const std::string& path) {
        std::string error;
        if (!acceptOutputName("-o", path, error)) refuseArgument(error);
        output.path = path;
    });
    addFlagOption(command, "--force", "let -o replace an existing file that is not a PDF",
                  [&output] { output.force = true; });
}

bool checkOutput(const OutputFile& output, const DesignRequest& design, const std::string& fehFile,
                 bool pdf, std::string& error) {
    // With no -o, nothing is checked except that --force was not given alone.
    if (output.path.empty()) {
        if (output.force) error = "--force needs -o OUT.pdf";
        return !output.force;
    }
    // The files in use and what each is to the command, to say which one -o names.
    std::vector<std::string> inUse, roles;
    if (!design.fileArguments.empty()) {
        // The file arguments count as one file, the name joinArguments makes of them.
        inUse.push_back(joinArguments(design.fileArguments));
        roles.emplace_back("the project file this command reads");
    }
    if (!fehFile.empty()) {
        inUse.push_back(fehFile);
        roles.emplace_back("the FEH file this command reads (--feh)");
    }
    // Every save runs before the output is written, wherever it stands on the command line.
    for (const Action& action : design.actions)
        if (const auto* save = std::get_if<SaveAction>(&action)) {
            inUse.push_back(save->path);
            roles.emplace_back("the file this command saves the project to (--save)");
        }

    const std::string named = "-o '" + output.path + "'";
    // examineDestination reports which entry of inUse the path matches, and roles is filled in
    // step with inUse so the same index names its role.
    const Destination there = examineDestination(output.path, inUse);
    switch (there.kind) {
        case Destination::Kind::inUse: {
            const std::string& file = inUse[there.inUse];
            // When -o is another name for the file, both are shown: "-o 'a.pdf' names 'x', the
            // project file this command reads; writing there would replace it".
            error = named + (file == output.path ? " is " : " names '" + file + "', ") +
                    roles[there.inUse] + "; writing there would replace it";
            return false;
        }
        case Destination::Kind::project:
        case Destination::Kind::otherFile:
            // An output that is not a PDF may replace any existing file that is not in use, and so
            // may a PDF with --force.
            if (!pdf || output.force) return true;
            error = named +
                    (there.kind == Destination::Kind::project
                         ? " is a Varnholt project file, not a PDF"
                         : " is an existing file that is not a PDF") +
                    "; give --force to replace it";
            return false;
        // A new name, an existing PDF, or something that is not a regular file passes here; for
        // the last, the writer reports the failure itself.
        case Destination::Kind::nothing:
        case Destination::Kind::pdf:
        case Destination::Kind::notAFile:
            break;
    }
    return true;
}

}  // namespace varnholt

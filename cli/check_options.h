#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/design_check.h"

namespace CLI {
class App;
}

namespace varnholt {

// The options that set the design check's inputs, "critical"'s storm options among them. They
// are kept as the texts they give the project's inputs, and set in order over the texts the
// project keeps, so that an option changes its own input and leaves the project's others as
// they are; then the one reader of the project's inputs reads them all.
class CheckOptions {
public:
    // Keeps the option, checking its value now, so that a bad one is a usage error before any
    // file is read.
    bool add(const std::string& option, const std::string& value, std::string& error);

    // The project's texts and tables, then an --feh file's figures taken for the source asked
    // (the project's when --source is not given), then the options in order; the storm the
    // project keeps to route among them. The file's refused tables, and the
    // source taken in their place, are added to `notes`, to be shown as messages. Returns false
    // with the reason: the file named, or the box of a refused text.
    bool apply(const DesignRecord& record, DesignCheckInputs& inputs,
               std::vector<std::string>& notes, std::string& error) const;

    // The --feh file given, empty without one.
    const std::string& fehFile() const { return fehFile_; }

    // A text an option gives one input.
    struct Given {
        std::string_view option;
        std::string_view key;
        std::string text;
    };

private:
    std::vector<Given> given_;
    std::string fehFile_;
};

// The storms' options of "critical", "check" and "route": --source, --feh, --feh99,
// --return-period, --m560, --r, --region and --allowance, each kept in `options` as it is read.
void addStormOptions(CLI::App& command, CheckOptions& options);

// --creep PCT, the urban creep allowance of "check" and "route".
void addCreepOption(CLI::App& command, CheckOptions& options);

// The other inputs of the design check: the events' figures, the consequence of failure, the
// site's distances and the factor of safety table.
void addCheckInputOptions(CLI::App& command, CheckOptions& options);

// Keeps a check input's option in `options`; a refused value is a usage error.
void takeCheckOption(CheckOptions& options, const std::string& option, const std::string& value);

}  // namespace varnholt

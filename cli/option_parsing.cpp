#include "option_parsing.h"

#include <CLI/CLI.hpp>

namespace varnholt {

void refuseArgument(const std::string& message) {
    throw CLI::ValidationError(message);
}

CLI::Option* addValueOption(CLI::App& command, const std::string& name, const std::string& value,
                            const std::string& help, std::function<void(const std::string&)> take) {
    return command.add_option_function<std::string>(name, std::move(take), help)
        ->type_name(value)
        ->trigger_on_parse();
}

CLI::Option* addFlagOption(CLI::App& command, const std::string& name, const std::string& help,
                           std::function<void()> take) {
    return command.add_flag_callback(name, std::move(take), help)->trigger_on_parse();
}

std::string strayArgumentError(const std::string& argument) {
    if (argument.size() > 1 && argument.front() == '-') return "unknown option '" + argument + "'";
    return "unexpected argument '" + argument + "' (the project file comes first)";
}

}  // namespace varnholt

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
class Formatter;
class Option;
}  // namespace CLI

namespace varnholt {

// The help's group of the actions, which run in the order given after the project is opened.
inline constexpr const char* kActionsGroup = "Actions";

// A usage error found while the command line is read: exit status 2, with this message.
[[noreturn]] void refuseArgument(const std::string& message);

// Every option is taken the moment it is read: the actions run in the order given, a later
// value of an option replaces an earlier one, and the first bad argument is the one named.
CLI::Option* addValueOption(CLI::App& command, const std::string& name, const std::string& value,
                            const std::string& help, std::function<void(const std::string&)> take);
CLI::Option* addFlagOption(CLI::App& command, const std::string& name, const std::string& help,
                           std::function<void()> take);

// The help with descriptions and footers written as paragraphs and wrapped to a terminal's
// width, whatever the length of an option's name.
std::shared_ptr<CLI::Formatter> wrappingFormatter();

// An argument the command does not know: an option by its name, anything else as one more
// argument where the project file (read first) would be.
std::string strayArgumentError(const std::string& argument);

}  // namespace varnholt

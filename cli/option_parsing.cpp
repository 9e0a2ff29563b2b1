/*
 * Sets the look of the help and the way options are registered, for every command.
 * WrappingFormatter reflows descriptions, footers and option texts into fixed widths.
 * addValueOption and addFlagOption register options whose callbacks run as each occurrence is
 * read, and refuseArgument turns a bad value inside such a callback into a CLI11 validation error,
 * which main reports with status 2.
 */
#include "option_parsing.h"

#include <algorithm>

#include <CLI/CLI.hpp>

namespace varnholt {

namespace {

// Descriptions and footers are written as paragraphs and wrapped here, so that the help fits a
// terminal whatever the length of an option's name.
class WrappingFormatter : public CLI::Formatter {
public:
    // Help lines are at most this long; option names take the first kColumn characters.
    static constexpr std::size_t kWidth = 100;
    static constexpr std::size_t kColumn = 36;

    WrappingFormatter() { column_width(kColumn); }

    std::string make_option_desc(const CLI::Option* option) const override {
        // Option descriptions get the width left beside the names column: 100 - 36 = 64
        // characters.
        return wrapped(option->get_description(), kWidth - kColumn);
    }
    std::string make_description(const CLI::App* app) const override {
        const std::string text = app->get_description();
        // An empty description prints nothing, so the help gains no blank lines.
        return text.empty() ? "" : wrapped(text, kWidth) + "\n\n";
    }
    std::string make_footer(const CLI::App* app) const override {
        const std::string text = app->get_footer();
        return text.empty() ? "" : wrapped(text, kWidth) + "\n";
    }

private:
    // Each line of `text` broken at spaces into lines of at most `width` characters.
    static std::string wrapped(const std::string& text, std::size_t width) {
        // Each newline in `text` is kept and starts a new paragraph; words are greedily packed
        // within a paragraph, and a word longer than `width` stands alone on its line unbroken.
        std::string out;
        std::size_t start = 0;
        // Using <= lets an empty text make one pass; the loop leaves by the break after the last
        // paragraph.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string line;
            std::size_t word = start;
            while (word < end) {
                std::size_t next = text.find(' ', word);
                // A space beyond the paragraph's end does not count, so a word never runs across a
                // newline.
                if (next == std::string::npos || next > end) next = end;
                const std::string w = text.substr(word, next - word);
                // Width 10, "aaa bbb cccc": "aaa bbb" is 7 long, and 7 + 1 + 4 = 12 > 10, so it is
                // flushed and "cccc" starts the next line.
                if (!line.empty() && line.size() + 1 + w.size() > width) {
                    out += line + "\n";
                    line.clear();
                }
                line += (line.empty() ? "" : " ") + w;
                // Skips the space; after the last word this passes `end`, which ends the loop.
                word = next + 1;
            }
            out += line;
            if (end == text.size()) break;
            out += "\n";
            start = end + 1;
        }
        return out;
    }
};

}  // namespace

std::shared_ptr<CLI::Formatter> wrappingFormatter() {
    return std::make_shared<WrappingFormatter>();
}

void refuseArgument(const std::string& message) {
    // CLI11::ValidationError derives from ParseError, so main reports it with status 2.
    throw CLI::ValidationError(message);
}

CLI::Option* addValueOption(CLI::App& command, const std::string& name, const std::string& value,
                            const std::string& help, std::function<void(const std::string&)> take) {
    // trigger_on_parse runs `take` for each occurrence as soon as it is read, so repeated options
    // are seen in their order; the type name is the placeholder the help shows.
    return command.add_option_function<std::string>(name, std::move(take), help)
        ->type_name(value)
        ->trigger_on_parse();
}

CLI::Option* addFlagOption(CLI::App& command, const std::string& name, const std::string& help,
                           std::function<void()> take) {
    return command.add_flag_callback(name, std::move(take), help)->trigger_on_parse();
}

std::string strayArgumentError(const std::string& argument) {
    // A lone "-" is longer than nothing but not than one character, so it counts as an unexpected
    // argument, not an unknown option.
    if (argument.size() > 1 && argument.front() == '-') return "unknown option '" + argument + "'";
    return "unexpected argument '" + argument + "' (the project file comes first)";
}

}  // namespace varnholt

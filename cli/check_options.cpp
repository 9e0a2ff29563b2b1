/*
 * Turns the check options of the command line into inputs of the design check. Each option is
 * described by a CheckOption whose keys name the inputs its value sets. textsOf checks a value
 * against the kind and figure count of those keys and turns it into Given texts, which
 * CheckOptions::add keeps in the order given; the --feh path is kept apart. apply starts from the
 * texts and FEH tables the project record keeps, imports the --feh file first, then sets the given
 * texts over them and has a DesignCheckReader read the result into the inputs. The add functions
 * register the options with CLI11, and each callback goes through takeCheckOption.
 */
#include "check_options.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <CLI/CLI.hpp>

#include "engine/check_inputs.h"
#include "engine/number_text.h"
#include "option_parsing.h"
#include "tools/design_check_reader.h"
#include "tools/feh_import.h"

namespace varnholt {

namespace {

// --feh has no CheckOption: its value is a path, kept as it is until apply reads the file.
constexpr const char* kFehOption = "--feh";

// An option of the driver that sets inputs the project keeps: its value's figures go to the
// keys in order, or, for a choice, one of the words of `value` to the key in step with it in
// `spelled` (the word itself without it).
struct CheckOption {
    const char* name;
    const char* value;
    const char* help;
    std::vector<std::string_view> keys;
    std::vector<std::string_view> spelled = {};
    // Inputs the option makes empty: typed parameters come from no file.
    std::vector<std::string_view> clears = {};
};

// --source must stay first: addStormOptions registers it alone, before --feh, and the rest after.
const std::vector<CheckOption>& stormOptions() {
    // --region stores england or scotland for the words ew or sni; the other choices store the
    // word as typed.
    static const std::vector<CheckOption> options = {
        {"--source",
         "fsr|feh99|feh13|feh22",
         "where the storms come from: fsr, the M5-60 rainfall, the ratio r and the region, "
         "10-year storms only; feh99, the six parameters typed with --feh99 or read from the "
         "--feh file; feh13 or feh22, the depth table of the --feh file",
         {"source"}},
        {"--feh99",
         "c,d1,d2,d3,e,f",
         "the six FEH99 parameters, typed",
         {"feh99"},
         {},
         {"feh99origin", "feh99gridref", "feh99area"}},
        {"--return-period",
         "T",
         "the return period of the design storms in years (10)",
         {"returnperiod"}},
        {"--m560", "MM", "the M5-60 rainfall in mm (20, from 5 to 100)", {"m560"}},
        {"--r", "R", "the ratio r (0.3, from 0.12 to 0.45)", {"ratio"}},
        {"--region",
         "ew|sni",
         "England and Wales (ew) or Scotland and N Ireland (sni)",
         {"region"},
         {"england", "scotland"}},
        {"--allowance", "PCT", "the climate change allowance in % (0, up to 100)", {"allowance"}},
    };
    return options;
}

// Registered only by addCreepOption, apart from the storm options, though optionNamed still finds
// it by name.
const CheckOption& creepOption() {
    static const CheckOption option{
        "--creep", "PCT", "the urban creep allowance in % (0 to 100)", {"creep"}};
    return option;
}

// add parses --event itself: NAME picks an entry of eventOptions, and textsOf reads T,ALLOWANCE
// against that entry's two keys.
constexpr const char* kEventOption = "--event";

// --event NAME=T,ALLOWANCE, one per event.
const std::vector<CheckOption>& eventOptions() {
    // These names are event names, not options, and are never registered, so their value and help
    // are empty.
    static const std::vector<CheckOption> options = {
        {"design", "", "", {"returnperiod", "allowance"}},
        {"site", "", "", {"siteperiod", "siteallowance"}},
        {"buildings", "", "", {"buildingsperiod", "buildingsallowance"}},
    };
    return options;
}

const std::vector<CheckOption>& siteOptions() {
    // textsOf sums the figures of every key, so --fos-areas and --fos want as many numbers as
    // their keys take together.
    static const std::vector<CheckOption> options = {
        {"--consequence",
         "none|minor|buildings",
         "the consequence of failure, which sets the least factor of safety (minor)",
         {"consequence"}},
        {"--groundwater",
         "M",
         "the seasonal high groundwater, M m below the ground",
         {"groundwater"}},
        {"--top", "M", "the top of the soakaway, M m below the ground (0)", {"topdepth"}},
        {"--building", "M", "the distance to the nearest building in m", {"building"}},
        {"--least-groundwater",
         "M",
         "the least height of the base above the groundwater in m (1)",
         {"leastgroundwater"}},
        {"--least-building", "M", "the least distance from a building in m (5)", {"leastbuilding"}},
        {"--fos-areas",
         "A,B",
         "the drained areas in m2 that part the bands of the factor of safety table (100,1000)",
         {"smallarea", "largearea"}},
        {"--fos",
         "F1,...,F9",
         "the nine least factors of safety of CIRIA C753 Table 25.2: none/minor/buildings "
         "under A m2, from A to B m2, then over B m2",
         {"minimumfos11", "minimumfos12", "minimumfos13", "minimumfos21", "minimumfos22",
          "minimumfos23", "minimumfos31", "minimumfos32", "minimumfos33"}},
    };
    return options;
}

// The words of a choice's value, "a|b|c".
std::vector<std::string> choicesIn(std::string_view value) {
    // Starts with one empty word so the text before the first bar has a place; "ew|sni" gives ew
    // and sni, and an empty value gives one empty word.
    std::vector<std::string> words(1);
    for (char c : value)
        if (c == '|')
            words.emplace_back();
        else
            words.back() += c;
    return words;
}

// "a, b or c" of "a|b|c".
std::string wordsOf(std::string_view value) {
    const auto words = choicesIn(value);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i)
        out += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return out;
}

// The texts `value` gives the option's inputs, or why none: "--fos needs 9 numbers separated by
// commas, not '1,2'".
bool textsOf(const CheckOption& option, const std::string& name, const std::string& value,
             std::vector<CheckOptions::Given>& into, std::string& error) {
    // The first key's kind decides how the whole value is read.
    const CheckInput& first = *checkInputOf(option.keys.front());
    if (first.kind == CheckTextKind::choice) {
        const auto words = choicesIn(option.value);
        const auto word = std::find(words.begin(), words.end(), value);
        // `scratch` only lets choose test the text; the real inputs are set later by apply.
        DesignCheckInputs scratch;
        // e.g. --region sni: sni is the second word, so the text is spelled[1], scotland; --source
        // feh13 has no spelled list and stores feh13.
        const std::string text = word == words.end() ? std::string()
                                 : option.spelled.empty()
                                     ? value
                                     : std::string(option.spelled[word - words.begin()]);
        if (word == words.end() || !first.choose(scratch, text)) {
            error = name + " is " + wordsOf(option.value) + ", not '" + value + "'";
            return false;
        }
        into.push_back({option.name, first.key, text});
        return true;
    }
    std::size_t count = 0;
    for (std::string_view key : option.keys) count += checkInputOf(key)->figures;
    const auto parts = splitAtCommas(value);
    const bool numbers = std::all_of(parts.begin(), parts.end(),
                                     [](const std::string& p) { return tryParseNumber(p); });
    // The count must match exactly and every part must parse as a number, or the message says how
    // many numbers are wanted.
    if (parts.size() != count || !numbers) {
        error = name + " needs " +
                (count == 1 ? "a number" : std::to_string(count) + " numbers separated by commas") +
                ", not '" + value + "'";
        return false;
    }
    // A single key keeps the whole value, commas and all, even when it takes several figures; with
    // several keys each part goes to its own key, in order.
    if (option.keys.size() == 1) {
        into.push_back({option.name, option.keys.front(), value});
    } else {
        for (std::size_t k = 0; k < option.keys.size(); ++k)
            into.push_back({option.name, option.keys[k], parts[k]});
    }
    // Cleared keys get an empty text after the option's own, so a typed --feh99 empties the file's
    // origin, grid reference and area.
    for (std::string_view key : option.clears) into.push_back({option.name, key, ""});
    return true;
}

// Storm options, then site options, then --creep; --event and --feh are never looked up here,
// since add handles them before.
const CheckOption* optionNamed(const std::string& name) {
    for (const auto* list : {&stormOptions(), &siteOptions()})
        for (const CheckOption& o : *list)
            if (name == o.name) return &o;
    return name == creepOption().name ? &creepOption() : nullptr;
}

// The file's contents, or the reason it could not be read. An FEH export is some kilobytes, so
// reading stops past the most a reader takes.
bool readWhole(const std::string& path, std::string& contents, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + ": " + std::generic_category().message(errno);
        return false;
    }
    // One byte more than kMostFehFileBytes is read, so a file past the limit still comes back
    // longer than the limit rather than cut to exactly its size.
    contents.resize(kMostFehFileBytes + 1);
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    // gcount is what was really read; reaching the end of the file sets failbit, not badbit, so
    // only bad() counts as an error.
    contents.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

}  // namespace

// Values are checked as they are parsed, but the file and the record are touched only in apply. A
// second --feh replaces the first, while other options are appended, so apply sets them in the
// order given.
bool CheckOptions::add(const std::string& option, const std::string& value, std::string& error) {
    if (option == kFehOption) {
        fehFile_ = value;
        return true;
    }
    std::vector<Given> texts;
    if (option == kEventOption) {
        // Without '=' find gives npos and substr then takes the whole value, which is refused
        // along with an unknown event name.
        const auto equals = value.find('=');
        const std::string event = value.substr(0, equals);
        const auto& events = eventOptions();
        const auto named = std::find_if(events.begin(), events.end(),
                                        [&](const CheckOption& o) { return event == o.name; });
        if (equals == std::string::npos || named == events.end()) {
            error = option + " is NAME=T,ALLOWANCE with NAME design, site or buildings, not '" +
                    value + "'";
            return false;
        }
        // The name passed on is "--event" with the event, so an error names the event as well.
        if (!textsOf(*named, option + " " + event, value.substr(equals + 1), texts, error))
            return false;
    } else {
        const CheckOption* known = optionNamed(option);
        if (!known) {
            error = "unknown option " + option;
            return false;
        }
        if (!textsOf(*known, option, value, texts, error)) return false;
    }
    // Texts are appended only once the whole value is valid, so a refused option leaves given_
    // unchanged.
    given_.insert(given_.end(), texts.begin(), texts.end());
    return true;
}

// Works on copies of the record's texts and tables, so the record itself is never changed;
// `inputs` is written only by the reader at the end.
bool CheckOptions::apply(const DesignRecord& record, DesignCheckInputs& inputs,
                         std::vector<std::string>& notes, std::string& error) const {
    CheckTexts texts = record.checkTexts;
    FehDepthTables tables = record.fehTables;
    if (!fehFile_.empty()) {
        std::string contents;
        if (!readWhole(fehFile_, contents, error)) return false;
        // The file is read for the record's source, fsr when the record names none, unless a
        // --source was given, in which case the last one given wins.
        auto source = rainfallSourceOfKey(texts.text("source")).value_or(RainfallSourceKind::fsr);
        for (const Given& g : given_)
            if (g.key == "source") source = *rainfallSourceOfKey(g.text);
        // The record names the file, not the folder it was read from on this machine.
        const std::string name = std::filesystem::path(fehFile_).filename().string();
        // The import may change the copied texts and tables; its notes join the shown messages,
        // and a refused file ends apply with the file's message.
        try {
            const FehImport imported =
                useFehFile(readFehFile(contents, name), name, source, texts, tables);
            notes.insert(notes.end(), imported.notes.begin(), imported.notes.end());
        } catch (const FehFileError& e) {
            error = e.what();
            return false;
        }
    }
    for (const Given& g : given_) {
        // With a file the source is the one the file gave, chosen above.
        if (g.key == "source" && !fehFile_.empty()) continue;
        texts.set(g.key, g.text);
    }
    // The reader takes all texts and tables at once and fills `inputs`; on failure its error is
    // returned.
    DesignCheckReader reader(inputs);
    if (!reader.readTexts(texts, tables)) {
        error = reader.error();
        return false;
    }
    return true;
}

// Each registered callback comes here; a refused value goes to refuseArgument with add's message.
void takeCheckOption(CheckOptions& options, const std::string& option, const std::string& value) {
    std::string error;
    if (!options.add(option, value, error)) refuseArgument(error);
}

namespace {

constexpr const char* kStormGroup = "Storms";

// The name is copied into each callback because `all` may be a temporary list, as the single-entry
// lists passed in here are.
void addAll(CLI::App& command, CheckOptions& options, const std::vector<CheckOption>& all,
            const char* group) {
    for (const CheckOption& o : all)
        addValueOption(command, o.name, o.value, o.help,
                       [&options, name = std::string(o.name)](const std::string& value) {
                           takeCheckOption(options, name, value);
                       })
            ->group(group);
}

}  // namespace

void addStormOptions(CLI::App& command, CheckOptions& options) {
    const std::vector<CheckOption>& storms = stormOptions();
    // Registered in this order so the Storms group lists --source, then --feh, then the rest of
    // the storm options.
    addAll(command, options, {storms.front()}, kStormGroup);
    addValueOption(
        command, kFehOption, "FILE.xml|FILE.csv",
        "an FEH Web Service XML export or a CSV depth table (return periods in years "
        "along the first row, durations in hours down the first column), read for the "
        "source given; without --source the newest the file holds (FEH22, FEH13, then "
        "FEH99). A table of the file that no rainfall gives is refused when asked for "
        "by name, and otherwise told as a message, with the source taken in its place",
        [&options](const std::string& value) { takeCheckOption(options, kFehOption, value); })
        ->group(kStormGroup);
    addAll(command, options, {storms.begin() + 1, storms.end()}, kStormGroup);
}

void addCreepOption(CLI::App& command, CheckOptions& options) {
    // --creep joins the Storms group, though addStormOptions leaves it out.
    addAll(command, options, {creepOption()}, kStormGroup);
}

void addCheckInputOptions(CLI::App& command, CheckOptions& options) {
    const char* group = "Design check";
    // --event is registered first, then the site options, all in the "Design check" group.
    addValueOption(
        command, kEventOption, "NAME=T,ALLOWANCE",
        "the return period in years and the allowance in % of an event: design (the "
        "critical storm and half-empty checks), site (no flooding on site, 30 years + "
        "40 %) or buildings (no flooding of buildings, 100 years + 40 %)",
        [&options](const std::string& value) { takeCheckOption(options, kEventOption, value); })
        ->group(group);
    addAll(command, options, siteOptions(), group);
}

}  // namespace varnholt

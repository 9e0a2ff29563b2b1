#include "check_options.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <CLI/CLI.hpp>

#include "engine/number_text.h"
#include "option_parsing.h"
#include "tools/design_check_reader.h"
#include "tools/feh_import.h"

namespace varnholt {

namespace {

constexpr const char* kFehOption = "--feh";
constexpr const char* kSourceOption = "--source";

bool applyOne(DesignCheckInputs& in, const std::string& option, const std::string& value,
              std::string& error) {
    StormSite& site = in.site;
    if (option == "--region") {
        if (value != "ew" && value != "sni") {
            error = "--region is ew or sni, not '" + value + "'";
            return false;
        }
        site.region = value == "ew" ? Region::englandAndWales : Region::scotlandAndNIreland;
        return true;
    }
    if (option == "--m560" || option == "--r" || option == "--allowance") {
        const auto parsed = tryParseNumber(value);
        if (!parsed) {
            error = option + " needs a number, not '" + value + "'";
            return false;
        }
        (option == "--m560" ? site.m560Rainfall
         : option == "--r"  ? site.ratio
                            : site.allowancePercent) = *parsed;
        return true;
    }
    DesignCheckReader reader(in);
    if (!reader.readOption(option, value)) {
        error = reader.error();
        return false;
    }
    // Typed parameters come from no file.
    if (option == "--feh99") {
        site.feh99Origin.clear();
        site.feh99Provenance = {};
    }
    return true;
}

// The file's contents, or the reason it could not be read. An FEH export is some kilobytes, so
// reading stops past the most a reader takes.
bool readWhole(const std::string& path, std::string& contents, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + ": " + std::generic_category().message(errno);
        return false;
    }
    contents.resize(kMostFehFileBytes + 1);
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    contents.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

}  // namespace

bool CheckOptions::add(const std::string& option, const std::string& value, std::string& error) {
    if (option == kFehOption) {
        fehFile_ = value;
        return true;
    }
    DesignCheckInputs scratch;
    if (!applyOne(scratch, option, value, error)) return false;
    given_.emplace_back(option, value);
    return true;
}

bool CheckOptions::apply(const DesignRecord& record, DesignCheckInputs& inputs,
                         std::vector<std::string>& notes, std::string& error,
                         RoutingRequest* routing) const {
    CheckTexts texts = record.checkTexts;
    FehDepthTables tables = record.fehTables;
    if (!fehFile_.empty()) {
        std::string contents;
        if (!readWhole(fehFile_, contents, error)) return false;
        auto source = rainfallSourceOfKey(texts.text("source")).value_or(RainfallSourceKind::fsr);
        for (const auto& [option, value] : given_)
            if (option == kSourceOption) source = *rainfallSourceOfKey(value);
        // The record names the file, not the folder it was read from on this machine.
        const std::string name = std::filesystem::path(fehFile_).filename().string();
        try {
            const FehImport imported =
                useFehFile(readFehFile(contents, name), name, source, texts, tables);
            notes.insert(notes.end(), imported.notes.begin(), imported.notes.end());
        } catch (const FehFileError& e) {
            error = e.what();
            return false;
        }
    }
    DesignCheckReader reader(inputs);
    if (!reader.readTexts(texts, tables)) {
        error = reader.error();
        return false;
    }
    if (routing) *routing = reader.routing();
    for (const auto& [option, value] : given_) {
        // With a file the source is the one the file gave, chosen above.
        if (option == kSourceOption && !fehFile_.empty()) continue;
        if (!applyOne(inputs, option, value, error)) return false;
    }
    return true;
}

void takeCheckOption(CheckOptions& options, const std::string& option, const std::string& value) {
    std::string error;
    if (!options.add(option, value, error)) refuseArgument(error);
}

namespace {

constexpr const char* kStormGroup = "Storms";

struct OptionHelp {
    const char* name;
    const char* value;
    const char* help;
};

void addAll(CLI::App& command, CheckOptions& options, std::initializer_list<OptionHelp> all,
            const char* group) {
    for (const OptionHelp& o : all)
        addValueOption(command, o.name, o.value, o.help,
                       [&options, name = std::string(o.name)](const std::string& value) {
                           takeCheckOption(options, name, value);
                       })
            ->group(group);
}

}  // namespace

void addStormOptions(CLI::App& command, CheckOptions& options) {
    addAll(command, options,
           {{"--source", "fsr|feh99|feh13|feh22",
             "where the storms come from: fsr, the M5-60 rainfall, the ratio r and the region, "
             "10-year storms only; feh99, the six parameters typed with --feh99 or read from the "
             "--feh file; feh13 or feh22, the depth table of the --feh file"},
            {"--feh", "FILE.xml|FILE.csv",
             "an FEH Web Service XML export or a CSV depth table (return periods in years along "
             "the first row, durations in hours down the first column), read for the source "
             "given; without --source the newest the file holds (FEH22, FEH13, then FEH99). A "
             "table of the file that no rainfall gives is refused when asked for by name, and "
             "otherwise told as a message, with the source taken in its place"},
            {"--feh99", "c,d1,d2,d3,e,f", "the six FEH99 parameters, typed"},
            {"--return-period", "T", "the return period of the design storms in years (10)"},
            {"--m560", "MM", "the M5-60 rainfall in mm (20, from 5 to 100)"},
            {"--r", "R", "the ratio r (0.3, from 0.12 to 0.45)"},
            {"--region", "ew|sni", "England and Wales (ew) or Scotland and N Ireland (sni)"},
            {"--allowance", "PCT", "the climate change allowance in % (0, up to 100)"}},
           kStormGroup);
}

void addCreepOption(CLI::App& command, CheckOptions& options) {
    addAll(command, options, {{"--creep", "PCT", "the urban creep allowance in % (0 to 100)"}},
           kStormGroup);
}

void addCheckInputOptions(CLI::App& command, CheckOptions& options) {
    addAll(command, options,
           {{"--event", "NAME=T,ALLOWANCE",
             "the return period in years and the allowance in % of an event: design (the "
             "critical storm and half-empty checks), site (no flooding on site, 30 years + 40 %) "
             "or buildings (no flooding of buildings, 100 years + 40 %)"},
            {"--consequence", "none|minor|buildings",
             "the consequence of failure, which sets the least factor of safety (minor)"},
            {"--groundwater", "M", "the seasonal high groundwater, M m below the ground"},
            {"--top", "M", "the top of the soakaway, M m below the ground (0)"},
            {"--building", "M", "the distance to the nearest building in m"},
            {"--least-groundwater", "M",
             "the least height of the base above the groundwater in m (1)"},
            {"--least-building", "M", "the least distance from a building in m (5)"},
            {"--fos-areas", "A,B",
             "the drained areas in m2 that part the bands of the factor of safety table "
             "(100,1000)"},
            {"--fos", "F1,...,F9",
             "the nine least factors of safety of CIRIA C753 Table 25.2: none/minor/buildings "
             "under A m2, from A to B m2, then over B m2"}},
           "Design check");
}

}  // namespace varnholt

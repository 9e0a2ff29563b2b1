/*
 * Writes and reads the design check's lines of a project file: the check texts that differ from
 * their defaults, notes on where the depth tables came from and why any was refused, and the two
 * depth tables. writeCheckSection emits CR LF lines and leaves out any table the reader would
 * refuse, so every file it writes opens again. readCheckSection walks the numbered lines, takes
 * only those under the marker heading, and sends each key=value line to the texts, to
 * readTableNote, or to the rows of a TableLines. Each table is checked whole only after the last
 * line. The member pointers in kRefusalKeys and kTables let one loop serve both FEH13 and FEH22.
 */
#include "check_section.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/number_text.h"
#include "text_encoding.h"

namespace varnholt {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kOriginKey = "fehorigin";
constexpr std::string_view kKindKey = "fehkind";
constexpr std::string_view kGridReferenceKey = "fehgridref";
constexpr std::string_view kAreaKey = "feharea";
constexpr std::string_view kChosenKey = "fehchosen";

// notStated maps to an empty key, which the writer never writes; the reader maps any value other
// than the two known keys to notStated.
const char* extentKey(RainfallExtent extent) {
    return extent == RainfallExtent::catchmentAverage ? "catchment"
           : extent == RainfallExtent::point          ? "point"
                                                      : "";
}

// The texts kept about the tables beside them, each under its key.
struct NoteKey {
    std::string_view key;
    // A member pointer, so that one loop can read and write both refusal notes through
    // tables.*k.text.
    std::string FehDepthTables::*text;
};
constexpr std::array<NoteKey, 2> kRefusalKeys = {{
    {"feh13refused", &FehDepthTables::feh13Refused},
    {"feh22refused", &FehDepthTables::feh22Refused},
}};

// key is both a table's periods line and, followed by a blank, the prefix of its row lines; name
// appears only in messages; table and refused point at the members a read fills.
struct TableKey {
    std::string_view key;
    const char* name;
    std::optional<DepthTable> FehDepthTables::*table;
    std::string FehDepthTables::*refused;
};
constexpr std::array<TableKey, 2> kTables = {{
    {"feh13", "FEH13", &FehDepthTables::feh13, &FehDepthTables::feh13Refused},
    {"feh22", "FEH22", &FehDepthTables::feh22, &FehDepthTables::feh22Refused},
}};

// One text, one line, as the reader will take it back: a line break would end it early and a
// NUL make the whole file unreadable.
std::string lineText(std::string_view text) {
    std::string out = lineToUtf8(text);
    // Each character is replaced with a blank, not removed, so the text keeps its length and the
    // rest stays in place.
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return cutToFieldLimit(std::move(out));
}

std::string figure(double value) {
    std::array<char, 32> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr;
    return std::string(buf.data(), end);
}

// Figures are joined with commas and there is no trailing comma: {2, 5, 10} gives "2,5,10".
std::string figures(const std::vector<double>& values) {
    std::string out;
    for (double v : values) {
        if (!out.empty()) out += ',';
        out += figure(v);
    }
    return out;
}

// Zero, negatives, NaN (which fails > 0) and infinities are all refused, so the writer and the
// reader accept the same areas.
bool isArea(double km2) {
    return km2 > 0 && std::isfinite(km2);
}

// One of the lines kept about the tables into `tables`: false when `key` is none of them, a
// problem when the line does not read.
bool readTableNote(std::string_view key, std::string_view value, FehDepthTables& tables,
                   std::optional<std::string>& problem) {
    // True for the kind, area, chosen source, grid reference and both refusal keys. False sends
    // the caller on to the table keys.
    if (key == kKindKey) {
        // A kind this version does not know is one it cannot state.
        tables.provenance.extent =
            value == extentKey(RainfallExtent::catchmentAverage) ? RainfallExtent::catchmentAverage
            : value == extentKey(RainfallExtent::point)          ? RainfallExtent::point
                                                                 : RainfallExtent::notStated;
    } else if (key == kAreaKey) {
        // An area that does not read, or is not above 0, refuses the file rather than being
        // dropped.
        const auto km2 = tryParseNumber(value);
        if (!km2 || !isArea(*km2))
            problem = quoted(value) + " is not an area above 0 km2";
        else
            tables.provenance.area = km2;
    } else if (key == kChosenKey) {
        tables.chosenInstead = rainfallSourceOfKey(value);
    } else if (key == kGridReferenceKey) {
        // The grid reference is stored only when its length passes; otherwise problem carries the
        // refusal out.
        problem = textLengthProblem(value);
        if (!problem) tables.provenance.gridReference = value;
    } else {
        // Only the refusal keys are left at this point. A refusal key cannot be mistaken for a row
        // line, because no blank follows the table key inside it.
        const auto k = std::find_if(kRefusalKeys.begin(), kRefusalKeys.end(),
                                    [&](const NoteKey& n) { return n.key == key; });
        if (k == kRefusalKeys.end()) return false;
        problem = textLengthProblem(value);
        if (!problem) tables.*k->text = value;
    }
    return true;
}

// Turns checkDepthTable's domain_error into false; any other exception still propagates. The
// reader passes DepthBounds::ignored to tell a failure caused only by the bounds from any other
// failure.
bool isRainfall(const DepthTable& table, DepthBounds bounds = DepthBounds::checked) {
    try {
        checkDepthTable(table, bounds);
        return true;
    } catch (const std::domain_error&) {
        return false;
    }
}

// Periods {2, 5}, durations {0.25} and depths {{10.5, 13.1}} under "feh13" give "feh13=2,5" and
// then "feh13 0.25=10.5,13.1", each ended by CR LF. The writer calls this only after isRainfall
// has passed.
void writeTable(std::string& out, std::string_view key, const DepthTable& table) {
    out.append(key).append("=").append(figures(table.returnPeriods)).append(kCrLf);
    for (std::size_t i = 0; i < table.durations.size(); ++i) {
        out.append(key).append(" ").append(figure(table.durations[i])).append("=");
        out.append(figures(table.depths[i])).append(kCrLf);
    }
}

// Figures are appended to into in order. The first item that is not a number stops the read and
// becomes the message.
std::optional<std::string> readFigures(std::string_view text, std::vector<double>& into) {
    for (const std::string& one : splitAtCommas(text)) {
        const auto value = tryParseNumber(one);
        if (!value) return quoted(one) + " is not a number";
        into.push_back(*value);
    }
    return std::nullopt;
}

std::string tableName(std::size_t t) {
    return std::string(kTables[t].name) + " depth table";
}

// A table as its lines give it, checked whole once every line is read.
struct TableLines {
    // 0 means no line of this table has been seen yet, so this relies on file line numbers never
    // being 0.
    int first = 0;  // the line a refusal of the whole table names
    // Set by the first periods line, so that a second periods line is refused rather than appended
    // to the first.
    bool periodsGiven = false;
    DepthTable table;
};

}  // namespace

std::string writeCheckSection(const CheckTexts& texts, const FehDepthTables& tables) {
    // A check at its defaults with no table data gives nothing, so the project file is the 21
    // lines alone.
    if (texts.isDefault() && tables == FehDepthTables{}) return {};
    std::string out(kCheckSectionMarker);
    out += kCrLf;
    // The texts are written in kCheckInputs order, and only those that differ from their defaults.
    for (const CheckInput& d : kCheckInputs) {
        const std::string& text = texts.text(d.key);
        if (text != d.text) out.append(d.key).append("=").append(lineText(text)).append(kCrLf);
    }
    const auto line = [&](std::string_view key, std::string_view text) {
        out.append(key).append("=").append(text).append(kCrLf);
    };
    if (!tables.origin.empty()) line(kOriginKey, lineText(tables.origin));
    const RainfallProvenance& p = tables.provenance;
    if (p.extent != RainfallExtent::notStated) line(kKindKey, extentKey(p.extent));
    if (!p.gridReference.empty()) line(kGridReferenceKey, lineText(p.gridReference));
    // The area is written only if isArea holds, because the reader would refuse any other value.
    if (p.area && isArea(*p.area)) line(kAreaKey, figure(*p.area));
    for (const NoteKey& k : kRefusalKeys)
        if (!(tables.*k.text).empty()) line(k.key, lineText(tables.*k.text));
    if (tables.chosenInstead) line(kChosenKey, rainfallSourceKey(*tables.chosenInstead));
    for (const TableKey& k : kTables) {
        const std::optional<DepthTable>& table = tables.*k.table;
        // A table that fails the checked bounds is not written at all, so the file never holds a
        // table that a read would refuse.
        if (table && isRainfall(*table)) writeTable(out, k.key, *table);
    }
    return out;
}

std::optional<CheckSectionProblem> readCheckSection(const std::vector<NumberedLine>& lines,
                                                    CheckSection& into) {
    // One slot per entry of kTables, filled row by row and checked only after every line is read.
    // Rows may therefore come before their periods line.
    std::array<TableLines, kTables.size()> tables;
    // False until the marker heading. Lines before any heading, or under another heading, are
    // skipped, and a later marker starts taking lines again.
    bool ours = false;
    for (const NumberedLine& line : lines) {
        const std::string_view text = line.text;
        const auto refuse = [&](std::string_view about, const std::string& why) {
            return CheckSectionProblem{line.number, std::string(about), why};
        };
        if (text.empty()) continue;
        if (text.front() == '[' && text.back() == ']') {
            ours = text == kCheckSectionMarker;
            continue;
        }
        if (!ours) continue;
        const auto eq = text.find('=');
        if (eq == std::string_view::npos)
            return refuse({}, quoted(text) + " is not of the form key=text");
        // The line is split at the first '=', so a value may itself contain '=': "m560=22" gives
        // key "m560" and value "22".
        const std::string_view key = text.substr(0, eq), value = text.substr(eq + 1);
        // These texts only need their length checked, because the reader already holds them one
        // line at a time.
        if (isCheckTextKey(key) || key == kOriginKey) {
            if (auto problem = textLengthProblem(value)) return refuse(key, *problem);
            if (key == kOriginKey)
                into.tables.origin = value;
            else
                into.texts.set(key, std::string(value));
            continue;
        }
        std::optional<std::string> noteProblem;
        if (readTableNote(key, value, into.tables, noteProblem)) {
            if (noteProblem) return refuse(key, *noteProblem);
            continue;
        }
        for (std::size_t t = 0; t < kTables.size(); ++t) {
            const std::string_view name = kTables[t].key;
            const bool periods = key == name;
            const bool row =
                key.size() > name.size() && key.starts_with(name) && key[name.size()] == ' ';
            if (!periods && !row) continue;
            TableLines& read = tables[t];
            // Remembered so that a problem with the finished table can name the line where the
            // table begins.
            if (read.first == 0) read.first = line.number;
            std::optional<std::string> problem;
            if (periods && read.periodsGiven) {
                problem = "its return periods are given twice";
            } else if (periods) {
                read.periodsGiven = true;
                problem = readFigures(value, read.table.returnPeriods);
            } else {
                // The text after the blank: "feh13 0.25" gives "0.25".
                const std::string_view duration = key.substr(name.size() + 1);
                if (const auto hours = tryParseNumber(duration)) {
                    read.table.durations.push_back(*hours);
                    // A new depth row is added for this duration, and readFigures fills it in
                    // place.
                    problem = readFigures(value, read.table.depths.emplace_back());
                } else {
                    problem = quoted(duration) + " is not a number of hours";
                }
            }
            if (problem) return refuse(tableName(t), *problem);
        }
        // Any other key is a newer program's input: skipped, as that program would read ours.
    }
    for (std::size_t t = 0; t < kTables.size(); ++t) {
        // An unseen table is skipped, so into keeps its default for it.
        if (tables[t].first == 0) continue;
        try {
            checkDepthTable(tables[t].table);
        } catch (const std::domain_error& e) {
            const CheckSectionProblem problem{tables[t].first, tableName(t), e.what()};
            // A table that fails even with the bounds ignored refuses the whole file at its first
            // line.
            if (!isRainfall(tables[t].table, DepthBounds::ignored)) return problem;
            // Only the bounds refuse it, which a version before them did not know: an old
            // project keeps opening, and says why its table is gone as an import of the file
            // would now.
            const std::string& origin = into.tables.origin;
            // With origin "maun.xml" this gives "maun.xml: <reason>". This replaces any refusal
            // note read from the file.
            into.tables.*kTables[t].refused = (origin.empty() ? "" : origin + ": ") + e.what();
            into.tablesLeftOut.push_back(problem);
            continue;
        }
        into.tables.*kTables[t].table = std::move(tables[t].table);
    }
    return std::nullopt;
}

}  // namespace varnholt

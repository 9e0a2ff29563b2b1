/*
 * Reads FEH rainfall files, either an XML descriptors export or a CSV depth table, into FehFile
 * and DepthTable values. Every failure becomes a FehFileError that names the file and, where
 * known, the line and element. textOf bounds the raw size and decodes to UTF-8 before anything
 * else. readFehFile then picks XML when the first non-blank character is '<', and CSV otherwise.
 * FehXmlHandler receives readXml's start, text and end calls and places each element by depth: the
 * root at 0, groups at 1, fields at 2, their text at 3. It gathers FEH99 parameter sets, FEH13 and
 * FEH22 tables, and the catchment's grid reference and area; finish must be called once the parse
 * ends.
 */
#include "formats/feh_file_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/number_text.h"
#include "formats/text_decoding.h"
#include "formats/xml_reader.h"

namespace varnholt {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// What was written, in quotes, cut short so that a message stays a line.
std::string quoted(std::string_view text) {
    // The text is cut at 40 bytes and then moved back over UTF-8 continuation bytes (10xxxxxx), so
    // no multi-byte character is split: if byte 40 is a continuation byte, the cut ends before
    // that character's lead byte.
    constexpr std::size_t kMost = 40;
    text = trimmed(text);
    if (text.size() <= kMost) return "'" + std::string(text) + "'";
    std::size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "'" + std::string(text.substr(0, cut)) + "...'";
}

// Gives "1 depth" for 1 and "3 depths" for 3.
std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string inFile(std::string_view fileName, int line) {
    return std::string(fileName) + ", line " + std::to_string(line);
}

// The file's text in UTF-8, whatever its byte order mark says. The bound counts the file's own
// bytes, before UTF-16 grows by half.
std::string textOf(std::string_view contents, std::string_view fileName) {
    // The bound is checked on the raw bytes, before decoding.
    if (contents.size() > kMostFehFileBytes)
        throw FehFileError(std::string(fileName) +
                           ": the file is larger than 4 MB, far more than an FEH file holds");
    try {
        return utf8TextOf(contents);
    } catch (const TextDecodingError& e) {
        // A line of 0 or less means the decoder gave no line, so the message names only the file.
        throw FehFileError((e.line() > 0 ? inFile(fileName, e.line()) : std::string(fileName)) +
                           ": " + e.what());
    }
}

// A grid reference as the file writes it ("SK55976362", "SH 78600 58100"), blanks run together;
// empty when there is none, or when the attribute holds something no grid reference looks like,
// which would only mislead where it is printed.
std::string gridReferenceOf(const XmlStartTag& tag) {
    // Runs of blanks collapse to one blank, and trimming first means the result has no leading or
    // trailing blank: "SH  78600 58100" gives "SH 78600 58100". Any character that is not a blank,
    // a digit or an ASCII letter, or a result longer than 24, gives empty.
    constexpr std::size_t kLongest = 24;
    const std::string* ngr = tag.attribute("ngr");
    if (!ngr) return {};
    std::string out;
    for (char c : trimmed(*ngr)) {
        if (isBlank(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            out += c;
        } else {
            return {};
        }
    }
    return out.size() <= kLongest ? out : std::string();
}

// Listed in the same order as kGroupElements, so that groupOf can cast an index straight to a
// Group. Each Group also serves as the index into groupLines_ and groupPlaces_.
enum class Group { catchmentFeh99, pointFeh99, feh13, feh22 };
constexpr std::array<std::string_view, 4> kGroupElements = {
    "CatchmentAverageDDFValues", "PointDDFValues", "CatchmentAverageDDF2013Values",
    "CatchmentAverageDDF2022Values"};

std::optional<Group> groupOf(std::string_view localName) {
    for (std::size_t g = 0; g < kGroupElements.size(); ++g)
        if (kGroupElements[g] == localName) return static_cast<Group>(g);
    return std::nullopt;
}

bool isTableGroup(Group g) {
    return g == Group::feh13 || g == Group::feh22;
}

// The point group's elements carry the "_1_km" suffix after the same parameter names.
std::string parameterName(Group g, std::size_t index) {
    return std::string(kFeh99ParameterNames[index]) + (g == Group::pointFeh99 ? "_1_km" : "");
}

class FehXmlHandler : public XmlHandler {
public:
    explicit FehXmlHandler(std::string_view fileName) : file_(fileName) {}

    void start(const XmlStartTag& tag) override {
        if (depth_ == 0) {
            // Only the two root names are accepted; any other root ends the read at its first tag.
            if (tag.localName != "FEHDescriptors" && tag.localName != "FEHCDROMExportedDescriptors")
                throw FehFileError(std::string(file_) +
                                   ": no FEH descriptors: the root element is <" +
                                   std::string(tag.name) +
                                   ">, not <FEHDescriptors> or <FEHCDROMExportedDescriptors>");
        } else if (depth_ == 1) {
            // Only the first CatchmentDescriptors' grid reference is kept. startGroup still runs,
            // and sets group_ to none for any element that is not a group.
            inCatchment_ = tag.localName == "CatchmentDescriptors";
            if (inCatchment_ && catchmentPlace_.empty()) catchmentPlace_ = gridReferenceOf(tag);
            startGroup(tag);
        } else if (depth_ == 2 && group_) {
            startField(tag);
        } else if (depth_ == 2 && inCatchment_) {
            // Any other child of CatchmentDescriptors clears inArea_, so only an <area> element's
            // text is gathered.
            inArea_ = tag.localName == "area";
            text_.clear();
        }
        // Incremented after the tests, so inside start depth_ is the element's own depth, with the
        // root at 0.
        ++depth_;
    }

    void text(std::string_view chars) override {
        // Only text directly inside a field or an <area> (depth 3) is kept. Text of elements
        // nested deeper is ignored, and text arriving in several pieces is joined.
        if (depth_ == 3 && (field_ != Field::none || inArea_)) text_ += chars;
    }

    void end() override {
        // Decremented first, so that end sees the same depth_ its element had in start.
        --depth_;
        if (depth_ == 2 && field_ != Field::none) {
            finishField();
        } else if (depth_ == 2 && inArea_) {
            // The first area given, and only one that is one.
            const auto km2 = figureOf(text_);
            // The first positive area is kept; later <area> elements cannot replace it.
            if (!area_ && km2 && *km2 > 0) area_ = km2;
            inArea_ = false;
        } else if (depth_ == 1 && group_) {
            finishGroup();
            group_.reset();
        } else if (depth_ == 1) {
            inCatchment_ = false;
        }
    }

    FehFile finish() {
        // Any group met counts here, including a table that was refused.
        const bool any =
            std::any_of(groupLines_.begin(), groupLines_.end(), [](int line) { return line != 0; });
        if (!any)
            throw FehFileError(std::string(file_) + " holds no DDF parameters and no depth table");
        // Each FEH99 group is either read or refused during the parse, so reaching this line means
        // every group met was a refused table, and the message joins their refusals one per line.
        if (!result_.catchmentFeh99 && !result_.pointFeh99 && !result_.feh13 && !result_.feh22) {
            std::string all;
            for (const std::string* refusal : {&result_.feh13Refused, &result_.feh22Refused})
                if (!refusal->empty()) all += (all.empty() ? "" : "\n") + *refusal;
            throw FehFileError(all);
        }
        // A group without its own grid reference borrows the catchment's. The point group never
        // borrows it, because a point is not the catchment.
        const auto placeOf = [&](Group g) {
            const std::string& own = groupPlaces_[static_cast<std::size_t>(g)];
            return own.empty() && g != Group::pointFeh99 ? catchmentPlace_ : own;
        };
        result_.catchmentFeh99Provenance = {RainfallExtent::catchmentAverage,
                                            placeOf(Group::catchmentFeh99), area_};
        result_.pointFeh99Provenance = {RainfallExtent::point, placeOf(Group::pointFeh99), {}};
        // The exports' two tables are of one catchment.
        result_.tablesProvenance = {RainfallExtent::catchmentAverage,
                                    placeOf(result_.feh22 ? Group::feh22 : Group::feh13), area_};
        return std::move(result_);
    }

private:
    enum class Field { none, parameter, returnPeriods, depths };

    // The message takes the form "file, line N, <element>: what".
    [[noreturn]] void fail(int line, std::string_view element, const std::string& what) const {
        throw FehFileError(inFile(file_, line) + ", " + std::string(element) + ": " + what);
    }

    void startGroup(const XmlStartTag& tag) {
        group_ = groupOf(tag.localName);
        if (!group_) return;
        // A second group of the same kind is refused and named together with the line of the
        // first.
        int& seen = groupLines_[static_cast<std::size_t>(*group_)];
        if (seen != 0)
            fail(tag.line, "<" + std::string(tag.name) + ">",
                 "a second group of these figures; the first is on line " + std::to_string(seen));
        seen = tag.line;
        groupPlaces_[static_cast<std::size_t>(*group_)] = gridReferenceOf(tag);
        groupElement_ = "<" + std::string(tag.localName) + ">";
        groupLine_ = tag.line;
        // Per-group state is reset so that nothing from an earlier group carries over.
        parameters_ = {};
        returnPeriods_.reset();
        rows_.clear();
    }

    void startField(const XmlStartTag& tag) {
        fieldLine_ = tag.line;
        fieldElement_ = "<" + std::string(tag.name) + ">";
        text_.clear();
        // In an FEH99 group, an element that names no parameter is ignored, because field_ stays
        // none for it.
        if (!isTableGroup(*group_)) {
            for (std::size_t i = 0; i < kFeh99ParameterNames.size(); ++i) {
                if (tag.localName != parameterName(*group_, i)) continue;
                if (parameters_[i])
                    fail(tag.line, fieldElement_,
                         parameterName(*group_, i) + " is given twice; first on line " +
                             std::to_string(parameterLines_[i]));
                parameter_ = i;
                parameterLines_[i] = tag.line;
                // The 0.0 placeholder marks the parameter as given, so that a repeat within the
                // group is caught before its value is read.
                parameters_[i] = 0.0;  // given, read when it closes
                field_ = Field::parameter;
            }
            return;
        }
        // In a table group, elements other than <ReturnPeriods> and <Depths> are ignored in the
        // same way.
        if (tag.localName == "ReturnPeriods") {
            if (returnPeriods_)
                fail(tag.line, fieldElement_,
                     "a second list of return periods in " + groupElement_ +
                         "; the first is on line " + std::to_string(returnPeriodsLine_));
            returnPeriodsLine_ = tag.line;
            field_ = Field::returnPeriods;
        } else if (tag.localName == "Depths") {
            const std::string* duration = tag.attribute("duration");
            if (!duration)
                fail(tag.line, fieldElement_,
                     "no duration: the duration in hours is expected as duration=\"HOURS\"");
            // From here on, messages name the element together with its duration.
            fieldElement_ = "<" + std::string(tag.name) + " duration=\"" + *duration + "\">";
            const auto hours = figureOf(*duration);
            if (!hours) fail(tag.line, fieldElement_, "the duration must be a number of hours");
            hours_ = *hours;
            field_ = Field::depths;
        }
    }

    // n counts from 1 for messages: "1,2,,4" gives "figure 3 is missing", while all-blank text
    // gives the "no figures" message.
    std::vector<double> figureList() const {
        std::vector<double> figures;
        const std::vector<std::string> places = splitAtCommas(text_);
        for (std::size_t n = 1; n <= places.size(); ++n) {
            const std::string_view item = trimmed(places[n - 1]);
            if (item.empty())
                fail(fieldLine_, fieldElement_,
                     isBlank(text_) ? "no figures: a list separated by commas is expected"
                                    : "figure " + std::to_string(n) + " is missing");
            const auto value = figureOf(item);
            if (!value) fail(fieldLine_, fieldElement_, quoted(item) + " is not a number");
            figures.push_back(*value);
        }
        return figures;
    }

    void finishField() {
        switch (field_) {
            case Field::parameter: {
                // A blank parameter and a parameter that is not a number are refused with
                // different messages.
                if (trimmed(text_).empty()) fail(fieldLine_, fieldElement_, "no figure in it");
                const auto value = figureOf(text_);
                if (!value) fail(fieldLine_, fieldElement_, quoted(text_) + " is not a number");
                parameters_[parameter_] = *value;
                break;
            }
            case Field::returnPeriods:
                returnPeriods_ = figureList();
                break;
            case Field::depths:
                // The line and element are kept so that a wrong number of depths can be reported
                // against this row when the group closes.
                rows_.push_back({hours_, figureList(), fieldLine_, fieldElement_});
                break;
            case Field::none:
                break;
        }
        // field_ is reset so that text after the field closes is not gathered.
        field_ = Field::none;
        text_.clear();
    }

    void finishGroup() {
        if (!isTableGroup(*group_)) {
            std::vector<std::string> missing;
            for (std::size_t i = 0; i < parameters_.size(); ++i)
                if (!parameters_[i]) missing.push_back(parameterName(*group_, i));
            if (!missing.empty()) {
                std::string names = missing.front();
                for (std::size_t i = 1; i < missing.size(); ++i)
                    names += (i + 1 == missing.size() ? " and " : ", ") + missing[i];
                fail(groupLine_, groupElement_,
                     names + (missing.size() == 1 ? " is missing" : " are missing"));
            }
            const auto& p = parameters_;
            // The six values are in kFeh99ParameterNames order, and none is empty by this point.
            const Feh99Parameters read{*p[0], *p[1], *p[2], *p[3], *p[4], *p[5]};
            (*group_ == Group::catchmentFeh99 ? result_.catchmentFeh99 : result_.pointFeh99) = read;
            return;
        }
        if (!returnPeriods_)
            fail(groupLine_, groupElement_,
                 "no <ReturnPeriods>: the return periods in years are expected");
        if (rows_.empty())
            fail(groupLine_, groupElement_,
                 "no <Depths duration=\"HOURS\">: a list of depths for each duration is expected");
        DepthTable table;
        table.returnPeriods = std::move(*returnPeriods_);
        // Each row must hold one depth per return period, or the message reads like "3 depths for
        // 5 return periods".
        for (Row& row : rows_) {
            if (row.depths.size() != table.returnPeriods.size())
                fail(row.line, row.element,
                     counted(row.depths.size(), "depth", "depths") + " for " +
                         counted(table.returnPeriods.size(), "return period", "return periods"));
            table.durations.push_back(row.hours);
            table.depths.push_back(std::move(row.depths));
        }
        try {
            // A table that fails the check is kept as refusal text rather than thrown, so the
            // file's other groups stay usable. finish throws only when nothing usable is left.
            checkDepthTable(table);
        } catch (const std::domain_error& e) {
            (*group_ == Group::feh13 ? result_.feh13Refused : result_.feh22Refused) =
                std::string(file_) + ", " + groupElement_ + ": " + e.what();
            return;
        }
        (*group_ == Group::feh13 ? result_.feh13 : result_.feh22) = std::move(table);
    }

    struct Row {
        double hours;
        std::vector<double> depths;
        int line;
        std::string element;
    };

    // A view of the caller's file name, which must stay valid while the handler is used.
    std::string_view file_;
    FehFile result_;
    int depth_ = 0;  // elements open

    bool inCatchment_ = false;  // CatchmentDescriptors open
    bool inArea_ = false;       // its <area> open
    std::string catchmentPlace_;
    std::optional<double> area_;
    std::array<std::string, 4> groupPlaces_;  // each group's own grid reference

    std::optional<Group> group_;  // open, under the root
    std::string groupElement_;
    int groupLine_ = 0;
    // Indexed by Group; this relies on tag lines never being 0.
    std::array<int, 4> groupLines_{};  // where each group was met; 0 not yet
    std::array<std::optional<double>, 6> parameters_;
    std::array<int, 6> parameterLines_{};
    std::optional<std::vector<double>> returnPeriods_;
    int returnPeriodsLine_ = 0;
    std::vector<Row> rows_;

    Field field_ = Field::none;  // open, under the group
    std::string fieldElement_;
    int fieldLine_ = 0;
    // The index in kFeh99ParameterNames of the parameter whose element is open.
    std::size_t parameter_ = 0;
    double hours_ = 0;
    std::string text_;
};

// One line of a CSV table: cells split at commas, a cell in double quotes may hold commas and
// "" for a quote; blanks around a cell dropped, and empty cells at the end of the line too,
// which spreadsheets leave behind a ragged table.
std::vector<std::string> csvCells(std::string_view line, const std::string& where) {
    // The line  "a,b" , 2,,  gives the cells "a,b" and "2": the two trailing empty cells are
    // dropped. A blank line gives no cells at all.
    std::vector<std::string> cells;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && isBlank(line[i])) ++i;
        std::string cell;
        if (i < line.size() && line[i] == '"') {
            for (++i;; ++i) {
                if (i >= line.size())
                    throw FehFileError(where + ": a quote that is not closed on its line");
                if (line[i] == '"') {
                    // A doubled quote inside quotes stands for one quote and does not end the
                    // cell.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        cell += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i];
            }
            while (i < line.size() && isBlank(line[i])) ++i;
            // Only blanks may follow a closing quote before the next comma or the end of the line.
            if (i < line.size() && line[i] != ',')
                throw FehFileError(where + ": text after a quoted cell's closing quote");
        } else {
            // An unquoted cell runs to the next comma, or to the end of the line.
            const std::size_t comma = std::min(line.find(',', i), line.size());
            cell = std::string(trimmed(line.substr(i, comma - i)));
            i = comma;
        }
        cells.push_back(std::move(cell));
        if (i >= line.size()) break;
        // A comma at the very end leads to one more empty cell, which the trailing trim then
        // removes.
        ++i;  // the comma
    }
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

FehFile xmlFile(std::string_view text, std::string_view fileName) {
    FehXmlHandler handler(fileName);
    try {
        readXml(text, handler);
    } catch (const XmlSyntaxError& e) {
        // XML syntax errors are given the file name and their line.
        throw FehFileError(inFile(fileName, e.line()) + ": " + e.what());
    }
    return handler.finish();
}

DepthTable csvTable(std::string_view text, std::string_view fileName) {
    std::string_view rest = text;
    DepthTable table;
    bool header = true;
    // Lines are counted across every '\n', including skipped blank lines, so messages match the
    // line numbers an editor shows.
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        const std::string where = inFile(fileName, lineNumber);
        const std::vector<std::string> cells = csvCells(line, where);
        if (cells.empty()) continue;
        const auto column = [](std::size_t i) { return "column " + std::to_string(i + 1); };
        // The first row with any cells is the header. Its first cell is a label and is not read;
        // "hours,2,5,10" gives periods {2, 5, 10}.
        if (header) {
            if (cells.size() < 2)
                throw FehFileError(where +
                                   ": no return periods: the first row holds a label and then the "
                                   "return periods in years, separated by commas");
            for (std::size_t i = 1; i < cells.size(); ++i) {
                if (cells[i].empty())
                    throw FehFileError(where + ": the return period in " + column(i) +
                                       " is missing");
                const auto years = figureOf(cells[i]);
                if (!years)
                    throw FehFileError(where + ": the return period " + quoted(cells[i]) +
                                       " is not a number of years");
                table.returnPeriods.push_back(*years);
            }
            header = false;
            continue;
        }
        if (cells[0].empty())
            throw FehFileError(where + ": no duration in hours in the first column");
        const auto hours = figureOf(cells[0]);
        if (!hours)
            throw FehFileError(where + ": the duration " + quoted(cells[0]) +
                               " is not a number of hours");
        // A row such as "0.25,10.5,13.1" needs exactly one depth per period.
        if (cells.size() - 1 != table.returnPeriods.size())
            throw FehFileError(
                where + ": " + counted(cells.size() - 1, "depth", "depths") + " for " +
                counted(table.returnPeriods.size(), "return period", "return periods"));
        std::vector<double> row;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (cells[i].empty())
                throw FehFileError(where + ": the depth in " + column(i) + " is missing");
            const auto depth = figureOf(cells[i]);
            if (!depth) throw FehFileError(where + ": " + quoted(cells[i]) + " is not a number");
            row.push_back(*depth);
        }
        table.durations.push_back(*hours);
        table.depths.push_back(std::move(row));
    }
    // header still being true means every line was blank.
    if (header) throw FehFileError(std::string(fileName) + ": the file is empty");
    if (table.durations.empty())
        throw FehFileError(std::string(fileName) +
                           ": no durations: the rows below the return periods begin with a "
                           "duration in hours");
    try {
        // Unlike an XML table, a CSV table that fails the check is thrown at once, because the
        // file holds nothing else.
        checkDepthTable(table);
    } catch (const std::domain_error& e) {
        throw FehFileError(std::string(fileName) + ": " + e.what());
    }
    return table;
}

}  // namespace

FehFile readFehXml(std::string_view contents, std::string_view fileName) {
    return xmlFile(textOf(contents, fileName), fileName);
}

DepthTable readDepthTableCsv(std::string_view contents, std::string_view fileName) {
    return csvTable(textOf(contents, fileName), fileName);
}

FehFile readFehFile(std::string_view contents, std::string_view fileName) {
    const std::string text = textOf(contents, fileName);
    const std::string_view body = trimmed(text);
    if (body.empty()) throw FehFileError(std::string(fileName) + ": the file is empty");
    // The whole text is passed on, not the trimmed body, so that line numbers still count from the
    // file's first line.
    if (body.front() == '<') return xmlFile(text, fileName);
    FehFile file;
    file.feh13 = csvTable(text, fileName);
    // The CSV file's single table serves as both the FEH13 and the FEH22 table.
    file.feh22 = file.feh13;
    return file;
}

const DepthTable& fehDepthTable(const FehFile& file, RainfallSourceKind kind,
                                std::string_view fileName) {
    // Any other kind is a caller's error, reported as invalid_argument rather than as a
    // FehFileError.
    if (kind != RainfallSourceKind::feh13 && kind != RainfallSourceKind::feh22)
        throw std::invalid_argument("only FEH13 and FEH22 come as depth tables");
    const auto& table = kind == RainfallSourceKind::feh13 ? file.feh13 : file.feh22;
    if (table) return *table;
    const std::string& refusal =
        kind == RainfallSourceKind::feh13 ? file.feh13Refused : file.feh22Refused;
    // A refused table's reason is given in preference to the plain "holds no" message.
    if (!refusal.empty()) throw FehFileError(refusal);
    throw FehFileError(std::string(fileName) + " holds no " +
                       (kind == RainfallSourceKind::feh13 ? "FEH13" : "FEH22") + " depth table");
}

}  // namespace varnholt

/*
 * Keeps the trench fill's texts in the project file as one key=text line per field that differs
 * from its default. kKeys pairs each fill field with its key and default, in the order FillTexts
 * is indexed. The writer checks each text against its default; the reader passes each value
 * through fillTextProblem before taking it.
 */
#include "fill_section.h"

#include "engine/number_text.h"
#include "engine/plausible_values.h"
#include "text_encoding.h"

namespace varnholt {

namespace {

constexpr std::string_view kCrLf = "\r\n";

struct FillKey {
    Field field;
    std::string_view key;
    const char* text;  // the default
};
constexpr std::array<FillKey, kTrenchFillFields.size()> kKeys = {{
    {Field::txtfill, "fill", kGravelFillText},
    {Field::txtcratelength, "unitlength", kDefaultCrateLength},
    {Field::txtcratewidth, "unitwidth", kDefaultCrateWidth},
    {Field::txtcrateheight, "unitheight", kDefaultCrateHeight},
    {Field::txtcratevr, "unitvoidratio", kDefaultCrateVoidRatio},
}};

// FillTexts and kKeys are both indexed by position, so entry i must name kTrenchFillFields[i].
// Keys are kept to 16 bytes because largestFillSection counts 16 for the longest key.
constexpr bool keysInFieldOrder() {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i].field != kTrenchFillFields[i] || kKeys[i].key.size() > 16) return false;
    return true;
}
static_assert(keysInFieldOrder());

}  // namespace

FillTexts defaultFillTexts() {
    FillTexts texts;
    for (std::size_t i = 0; i < kKeys.size(); ++i) texts[i] = kKeys[i].text;
    return texts;
}

FillTexts fillTextsOf(const DesignRecord& record) {
    FillTexts texts;
    for (std::size_t i = 0; i < kKeys.size(); ++i) texts[i] = record.text(kKeys[i].field);
    return texts;
}

std::optional<std::string> fillTextProblem(Field f, std::string_view text) {
    if (f == Field::txtfill) {
        // The fill is checked only by its name, never as a number.
        if (fillNamed(std::string(text))) return std::nullopt;
        return quoted(text) + " is neither " + kGravelFillText + " nor " + kCratesFillText;
    }
    if (auto problem = fieldTextProblem(f, text)) return problem;
    // A unit of no size would make a tank of endless units, one of INF a tank that is not whole
    // units: no design can be worked with either.
    const std::string read = lineToUtf8(text);
    if (auto reason = implausibleReason(f, read)) return quoted(read) + " " + *reason;
    return std::nullopt;
}

std::string writeFillSection(const FillTexts& texts) {
    // When every text keeps its default, no marker and no lines are written, so a gravel project's
    // file keeps its 21 lines.
    if (texts == defaultFillTexts()) return {};
    std::string out(kFillSectionMarker);
    out += kCrLf;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (texts[i] == kKeys[i].text) continue;
        // One text, one line, as the reader takes it back.
        std::string line = lineToUtf8(texts[i]);
        for (char& c : line)
            if (c == '\r' || c == '\n' || c == '\0') c = ' ';
        // The text is cut after the line breaks are replaced, so each line read back stays within
        // a field's limit.
        out.append(kKeys[i].key).append("=").append(cutToFieldLimit(std::move(line)));
        out += kCrLf;
    }
    return out;
}

std::optional<CheckSectionProblem> readFillSection(const std::vector<NumberedLine>& lines,
                                                   FillTexts& into) {
    // Records whether the latest "[...]" heading is ours. Lines before any heading are skipped.
    bool ours = false;
    for (const NumberedLine& line : lines) {
        const std::string_view text = line.text;
        if (text.empty()) continue;
        if (text.front() == '[' && text.back() == ']') {
            ours = text == kFillSectionMarker;
            continue;
        }
        if (!ours) continue;
        // The split is at the first '=', so a value may itself hold '='.
        const auto eq = text.find('=');
        if (eq == std::string_view::npos)
            return CheckSectionProblem{
                line.number, {}, quoted(text) + " is not of the form key=text"};
        const std::string_view key = text.substr(0, eq), value = text.substr(eq + 1);
        // Each known key is checked against every entry. When a key appears twice, the later line
        // wins.
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            if (kKeys[i].key != key) continue;
            // An empty value restores the default instead of leaving the field empty.
            if (value.empty()) {
                into[i] = kKeys[i].text;
            } else if (auto problem = fillTextProblem(kKeys[i].field, value)) {
                return CheckSectionProblem{line.number, std::string(fieldLabel(kKeys[i].field)),
                                           *problem};
            } else {
                into[i] = value;
            }
        }
        // Any other key is a newer program's: skipped, as that program would read ours.
    }
    return std::nullopt;
}

}  // namespace varnholt

/*
 * Gives each field its label and decides whether a text fits in a field and, for a numeric field,
 * reads as a number. Lengths are counted in UTF-16 units from the UTF-8 bytes, without decoding
 * them. Texts in messages are quoted and cut to 40 bytes.
 */
#include "field_texts.h"

#include <array>

#include "engine/number_text.h"
#include "text_encoding.h"

namespace varnholt {

namespace {

// fieldLabel finds an entry by index(f), so the order here must follow the order of Field's
// values.
constexpr std::array<std::string_view, kFieldCount> kLabels = {
    "Project Title",
    "Project Number",
    "Designer",
    "Impermeable Area",
    "Rainfall Depth",
    "Soil Infiltration Rate",
    "Storm Duration",
    "Length",
    "Depth",
    "Width",
    "Half Empty Time",
    "Ring Diameter",
    "Ring Depth",
    "Ring Half Empty Time",
    "Volumetric Runoff Coefficient",
    "Factor of Safety",
    "Void Ratio",
    "Overflow Percentage",
    "Half Empty Time Limit",
    "Ring Soakaway Failure Depth",
    "Granular Fill Width",
    "Trench Fill",
    "Crate Unit Length",
    "Crate Unit Width",
    "Crate Unit Height",
    "Crate Void Ratio",
};
static_assert(noEntryMissing(kLabels));

}  // namespace

bool isOption(Field f) {
    return isNumericField(f) && !isMainWindowField(f);
}

std::string_view fieldLabel(Field f) {
    return kLabels[index(f)];
}

// Continuation bytes (10xxxxxx) are skipped, so each character is counted once, at its lead byte.
// A lead byte of 0xF0 or more starts a four-byte character, which takes two units. For example,
// "é€" plus one emoji gives 1 + 1 + 2 = 4.
std::size_t utf16Units(std::string_view utf8) {
    std::size_t units = 0;
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string quoted(std::string_view utf8) {
    constexpr std::size_t kShown = 40;
    std::string shown(utf8);
    if (shown.size() > kShown) {
        std::size_t cut = kShown;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "...";
    }
    return "'" + shown + "'";
}

std::optional<std::string> textLengthProblem(std::string_view utf8) {
    if (utf16Units(utf8) > kFieldTextLimit)
        return "the text is longer than the " + std::to_string(kFieldTextLimit) +
               " characters a field holds";
    return std::nullopt;
}

std::string cutToFieldLimit(std::string utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
        if (units > kFieldTextLimit) {
            // This counts units as utf16Units does, and cuts at the lead byte of the character
            // that goes over the limit, dropping that whole character. For example, 32766 ASCII
            // letters followed by an emoji reach 32768 units at the emoji, which leaves 32766.
            utf8.resize(i);
            break;
        }
    }
    return utf8;
}

std::optional<std::string> fieldTextProblem(Field f, std::string_view text) {
    // What the reader will make of the bytes: a text that is not UTF-8 comes back in the
    // Windows code page.
    const std::string read = lineToUtf8(text);
    if (auto problem = textLengthProblem(read)) return problem;
    // An empty numeric text passes here. Callers that need a value, such as unsaveableField,
    // refuse it themselves.
    if (isNumericField(f) && !read.empty() && !tryParseNumber(read))
        return quoted(read) + " is not a number";
    return std::nullopt;
}

}  // namespace varnholt

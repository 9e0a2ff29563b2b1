#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/check_inputs.h"
#include "engine/check_texts.h"
#include "engine/rainfall_source.h"
#include "field_texts.h"

namespace varnholt {

// The design check's inputs as a project file keeps them, in lines after its 21, each ended by
// CR LF:
//
//   [Design check]                the marker; lines after the 21 before it are not ours
//   source=feh13                  one key=text line per check text that differs from its
//   m560=22                       default, in the order of kCheckInputs
//   fehorigin=maun.xml            the file the depth tables came from
//   fehkind=catchment             what they stand for: catchment or point; not stated without
//   fehgridref=SK55976362         the grid reference and area (km2) the file gives for them
//   feharea=30.5625
//   feh22refused=maun.xml, <...>  why the file's FEH22 (feh13refused: FEH13) table was refused
//   fehchosen=feh13               the source taken in place of a refused table, none asked for
//   feh13=2,5,10,30,100           a depth table's return periods in years, then one line per
//   feh13 0.25=10.5,13.1,...      duration in hours with its depths in mm, one per period
//   feh22=...                     the FEH22 table likewise
//
// Figures are written in their shortest form that reads back as the same number. Nothing of it
// is written for a project whose check keeps its defaults, so that project's file is the 21
// lines alone, and a reader of the 21 lines ignores what follows them.
//
// Reading: a key this program does not know is skipped (a newer one wrote it), as are blank
// lines and the lines under another "[...]" heading, and a kind or chosen source it does not
// know is taken as none. A line without "=", a text longer than a field holds, an area that is
// not one or a table that does not read or is not one rainfall could give refuses the file.
// A table that is one but for a figure beyond what any rainfall reaches (kMostTableDepth and
// the like), which a version before those bounds kept, is left out instead, its reason kept
// as the table's refusal: the project still opens, and never holds what an import refuses.
inline constexpr std::string_view kCheckSectionMarker = "[Design check]";

// A line of the file with its number, as the file counts them.
struct NumberedLine {
    int number = 0;
    std::string text;
};

struct CheckSectionProblem {
    int line = 0;
    std::string about;  // "FEH13 depth table", a key, or nothing
    std::string why;    // "the durations must rise from one to the next"
};

struct CheckSection {
    CheckTexts texts;
    FehDepthTables tables;
    std::vector<CheckSectionProblem> tablesLeftOut;  // for the designer, when the file is opened
};

// The lines after the 21, nothing when the check keeps its defaults. A text keeps its place
// with a blank for a line break or NUL, and is cut to the most a field holds; a table the
// reader would refuse is left out, so that every file written opens again.
std::string writeCheckSection(const CheckTexts& texts, const FehDepthTables& tables);

// Reads the lines after the 21 into `into` (which starts at the defaults); the first problem
// instead, when the file must be refused.
std::optional<CheckSectionProblem> readCheckSection(const std::vector<NumberedLine>& lines,
                                                    CheckSection& into);

// The longest a figure is written: a sign, 17 digits, a point and an exponent.
inline constexpr std::size_t kLongestFigure = 24;

// The most bytes writeCheckSection can give: every text at the most a field holds, three bytes
// a unit, and both tables at their largest.
constexpr std::size_t largestCheckSection() {
    constexpr std::size_t crLf = 2, longestText = kFieldTextLimit * 3;
    std::size_t size = kCheckSectionMarker.size() + crLf;
    for (const CheckInput& d : kCheckInputs)
        size += std::string_view(d.key).size() + 1 + longestText + crLf;
    for (std::string_view key : {"fehorigin=", "fehgridref=", "feh13refused=", "feh22refused="})
        size += key.size() + longestText + crLf;
    size += std::string_view("fehkind=catchment").size() + crLf;
    size += std::string_view("feharea=").size() + kLongestFigure + crLf;
    size += std::string_view("fehchosen=feh99").size() + crLf;
    constexpr std::size_t row = kMostDepthTableReturnPeriods * (kLongestFigure + 1);
    constexpr std::size_t table = std::string_view("feh13=").size() + row + crLf +
                                  kMostDepthTableDurations * (std::string_view("feh13 ").size() +
                                                              kLongestFigure + 1 + row + crLf);
    return size + 2 * table;
}

}  // namespace varnholt

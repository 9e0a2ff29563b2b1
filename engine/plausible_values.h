#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fields.h"

namespace varnholt {

// The values a numeric field of the design can take and keep: a value beyond them is a slip of
// the keyboard (1e308 for 10), or one the sizing cannot use (its volumes overflow, its solved
// width shows as 0.00), and a project saved with it would not open as it was. The bounds are
// generous round figures far outside any soakaway built. 0 stays allowed where an unfinished
// design has it: the readiness tests treat it as "not yet".
struct PlausibleRange {
    double least;      // the smallest value above 0 taken
    double most;       // the largest
    bool zeroAllowed;  // 0 stands for "not yet" (or, for the overflow and margin, for none)
    const char* what;  // "the impermeable area"
    const char* unit;  // "m2"
};

// Every numeric field of the design has one.
std::optional<PlausibleRange> plausibleRange(Field f);

// Why a text entered into `f` is refused: a number that is not finite, or that lies outside the
// field's range. Nothing for an empty text, for one that is no number at all (the conversion
// says so where it is converted) and for a plausible one.
// "'1e308' is not a plausible trench length: it must lie from 0.01 to 10000 m, or be 0."
std::optional<std::string> implausibleValue(Field f, std::string_view text);

// The reason alone, for a caller that quotes the text its own way: "is not a plausible ...".
std::optional<std::string> implausibleReason(Field f, std::string_view text);

// The same for a key's result, as one short line for the status bar: "A plausible trench
// length lies from 0.01 to 10000 m (or is 0)." With `aboveOnly`, only a value beyond the most
// (or not finite) is refused: the options dialog brings a low value into its range when the
// field is left, and "0" is on the way to "0.35".
std::optional<std::string> implausibleValueHint(Field f, std::string_view text,
                                                bool aboveOnly = false);

}  // namespace varnholt

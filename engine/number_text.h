#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

// Converts a field text with "." as the decimal point, whatever the locale. Blanks around the
// number, a sign and an exponent are accepted, as are "1." and ".5"; an empty text and a lone
// "." are not. Of the texts for values that are not finite only the program's own ("INF",
// "-INF", "NAN") convert: a solved dimension written so goes into the project file and must
// read back. Throws ConversionError.
double parseNumber(std::string_view text);
std::optional<double> tryParseNumber(std::string_view text);

// A figure read from a file: tryParseNumber's text, but never a value that is not finite, which
// the FEH exports write for a figure they do not have ("NaN") and no figure of theirs can be.
std::optional<double> figureOf(std::string_view text);

// White space around a figure or between a file's items: space, tab and the line ends. A
// field's own text holds no line end (a pasted one becomes a space), so there it is a space or
// a tab. Other control characters are not blanks: a text of them is refused, not taken as empty.
bool isBlank(char c);
// Nothing but blanks, or nothing at all.
bool isBlank(std::string_view text);

// The places of a comma list as written, blanks kept: one for each comma and one more, so that
// an empty text is one empty place and a trailing comma leaves an empty one, and a count of
// figures can be checked.
std::vector<std::string> splitAtCommas(std::string_view text);

// Plain decimal notation, at most 15 significant digits, no trailing zeros, never an exponent.
std::string plainText(double value);

// The display rule of computed dimensions and times: the plain text cut (not rounded) after
// `decimals` digits behind the point.
std::string displayText(double value, int decimals = 2);

// A need written so that it is never less than the value: the plain text rounded up after
// `decimals` digits behind the point (9.7996 shows 9.8, 9.8 stays 9.8, 2.001 shows 2.01). The
// digits past the fifteenth significant one, which the plain text drops, are not counted.
std::string roundedUpText(double value, int decimals = 2);

// The shortest general form used when a tool writes a value into a field: plain below 1e15
// and from 0.0001 up, exponent form ("1.5E-5") outside that.
std::string generalText(double value);

// Text for a value that is not finite, as the display rules show it.
std::string nonFiniteText(double value);

// A factor of safety of "0.0", "-0" or "00" divides by zero just as "0" does.
bool isZeroOrEmpty(std::string_view text);

}  // namespace varnholt

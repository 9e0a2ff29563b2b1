#pragma once

#include <string>

#include "design_check.h"

namespace varnholt {

// The design check in words, as the window, the record, the text report and the driver's JSON
// give it: each check's name and the sentence that says why it came to its verdict, with the
// figures it compared. A need is written rounded up, what is provided rounded down, and a time
// weighed against a limit rounded up, so that no figure written reads better than it is.

// "Pass", "Fail", "Not designed", "Not checked", "Exceedance"
const char* verdictName(Verdict v);
// The same as the driver's JSON writes them: "pass", "fail", "not designed", ...
const char* verdictKey(Verdict v);
// "Critical storm", "Half-empty time", ..., the flood events by their names.
std::string checkName(CheckKind kind);
std::string checkReason(const DesignCheck& check, const CheckItem& item);
std::string eventReason(const DesignCheck& check, const EventResult& event);
// Of a check not made, what it wants ("no groundwater depth"); empty for any other.
std::string checkMissing(const CheckItem& item);

}  // namespace varnholt

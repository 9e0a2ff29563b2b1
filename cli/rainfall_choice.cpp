/*
 * Turns the --rainfall text "R,DURATION,M5,REGION" into the two grid cells the rainfall dialog
 * would be clicked at. Each numeric part is parsed and looked up by value in the dialog's tables,
 * and REGION is matched as a word. A working RainfallDialogLogic is then moved to the Z1 cell to
 * learn which Z2 rows fit its M5 rainfall, and only a fitting M5 row is accepted. Every refusal
 * names the values that would have been taken.
 */
#include "rainfall_choice.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/number_text.h"

namespace varnholt {

namespace {

// Joins values with ", "; an empty list gives an empty text.
std::string listed(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values) out += (out.empty() ? "" : ", ") + v;
    return out;
}

}  // namespace

bool parseRainfallChoice(const std::string& value, RainfallAction& out, std::string& error) {
    // Used only for its lookups and headings, so it never changes.
    const RainfallDialogLogic tables;
    const std::vector<std::string> parts = splitAtCommas(value);
    // Exactly four parts are needed: "0.30,120,25" or one with a fifth part is refused.
    if (parts.size() != 4) {
        error =
            "--rainfall takes R,DURATION,M5,REGION (such as 0.30,120,25,ew), not '" + value + "'";
        return false;
    }
    // A value is matched by its number, so "0.3" finds the row headed 0.30.
    auto find = [](const std::string& text, auto&& lookup) -> std::optional<int> {
        const std::optional<double> number = tryParseNumber(text);
        // A part that is not a number and one the table does not hold both give nullopt, so both
        // get the same message.
        return number ? lookup(*number) : std::nullopt;
    };
    const std::optional<int> ratioRow =
        find(parts[0], [&](double v) { return tables.rowHeaded(RainfallGrid::sgz1, v); });
    if (!ratioRow) {
        error = "--rainfall: R must be one of " + listed(tables.rowHeadings(RainfallGrid::sgz1)) +
                ", not '" + parts[0] + "'";
        return false;
    }
    const std::optional<int> durationColumn =
        find(parts[1], [&](double v) { return tables.durationColumn(v); });
    if (!durationColumn) {
        error = "--rainfall: DURATION must be one of " + listed(tables.durationHeadings()) +
                " (minutes), not '" + parts[1] + "'";
        return false;
    }
    const std::optional<int> m5Row =
        find(parts[2], [&](double v) { return tables.rowHeaded(RainfallGrid::sgz2, v); });
    if (!m5Row) {
        error = "--rainfall: M5 must be one of " + listed(tables.rowHeadings(RainfallGrid::sgz2)) +
                " (mm), not '" + parts[2] + "'";
        return false;
    }
    int region = 0;
    if (parts[3] == "ew") {
        region = RainfallDialogLogic::kEnglandAndWales;
    } else if (parts[3] == "sni") {
        region = RainfallDialogLogic::kScotlandAndNIreland;
    } else {
        error =
            "--rainfall: REGION must be ew (England and Wales) or sni (Scotland and N "
            "Ireland), not '" +
            parts[3] + "'";
        return false;
    }
    // The dialog hands over no Z2 row that does not fit the M5 rainfall of the Z1 cell, so
    // the driver refuses one at once rather than writing nothing.
    RainfallDialogLogic dialog;
    dialog.keyMoved(RainfallGrid::sgz1, {*ratioRow, *durationColumn});
    const std::vector<int> fitting = dialog.z2RowsFitting(dialog.m5Rainfall());
    if (std::find(fitting.begin(), fitting.end(), *m5Row) == fitting.end()) {
        std::string rows;
        for (int r : fitting)
            rows += (rows.empty() ? "" : " or ") +
                    tables.rowHeadings(RainfallGrid::sgz2)[static_cast<std::size_t>(r - 1)];
        error = "--rainfall: M5 must be " + rows + " for R " + parts[0] + " and DURATION " +
                parts[1] + " (an M5 rainfall of " + plainText(dialog.m5Rainfall()) + " mm), not '" +
                parts[2] + "'";
        return false;
    }
    // The Z1 cell is (ratio row, duration column); the Z2 cell takes the M5 row and the region as
    // its second coordinate.
    out = RainfallAction{{*ratioRow, *durationColumn}, {*m5Row, region}};
    return true;
}

}  // namespace varnholt

#include "rainfall_dialog_logic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/number_text.h"
#include "engine/storm_rainfall.h"

namespace varnholt {

namespace {

// The M5-60 rainfall, one figure for all of the UK.
constexpr double kM560Rainfall = 20;

using Rows = std::vector<std::vector<std::string>>;

// Two decimals, as the factor tables print them, whatever the locale.
std::string twoDecimals(double value) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    return std::string(buffer, end);
}

// Growth factor Z1 from the M5-60 rainfall to the M5 rainfall of a storm duration.
Rows z1Table() {
    Rows table;
    table.push_back({"Ratio r"});
    for (double minutes : kStormDurations) table.front().push_back(plainText(minutes));
    for (std::size_t r = 0; r < kRatioCount; ++r) {
        std::vector<std::string> row{twoDecimals(kRatios[r])};
        for (double factor : kZ1Factors[r]) row.push_back(twoDecimals(factor));
        table.push_back(std::move(row));
    }
    return table;
}

// Growth factor Z2 from the M5 rainfall to the M10 rainfall of the same duration.
Rows z2Table() {
    Rows table = {{"M5 Rainfall (mm)", "England and Wales", "Scotland and N Ireland"}};
    for (std::size_t r = 0; r < kZ2RowCount; ++r) {
        std::vector<std::string> row{plainText(kZ2Rainfalls[r])};
        for (double factor : kZ2Factors[r]) row.push_back(twoDecimals(factor));
        table.push_back(std::move(row));
    }
    return table;
}

bool isNumber(const std::string& text) {
    return tryParseNumber(text).has_value();
}

// Right-aligns the numbers of each column in blanks, as a grid of plain text shows them.
Rows padded(Rows rows) {
    const std::size_t columns = rows.front().size();
    for (std::size_t c = 0; c < columns; ++c) {
        std::size_t width = 0;
        for (const auto& row : rows)
            if (isNumber(row[c])) width = std::max(width, row[c].size());
        for (auto& row : rows)
            if (isNumber(row[c])) row[c].insert(0, width - row[c].size(), ' ');
    }
    return rows;
}

// Rainfalls compared in hundredths of a millimetre, the finest the factors' products reach,
// so that 20 x 1.25 lies on the 25 mm row whatever bits the multiplication leaves.
long long hundredths(double mm) {
    return std::llround(mm * 100);
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

RainfallDialogLogic::RainfallDialogLogic() : cells_{padded(z1Table()), padded(z2Table())} {}

int RainfallDialogLogic::rowCount(RainfallGrid g) {
    return g == RainfallGrid::sgz1 ? 13 : 11;
}

int RainfallDialogLogic::columnCount(RainfallGrid g) {
    return g == RainfallGrid::sgz1 ? 11 : 3;
}

bool RainfallDialogLogic::isDataCell(RainfallGrid g, GridCell c) {
    return c.row >= 1 && c.row < rowCount(g) && c.column >= 1 && c.column < columnCount(g);
}

const std::string& RainfallDialogLogic::cell(RainfallGrid g, GridCell c) const {
    return cells_[index(g)]
        .at(static_cast<std::size_t>(c.row))
        .at(static_cast<std::size_t>(c.column));
}

std::vector<std::string> RainfallDialogLogic::rowHeadings(RainfallGrid g) const {
    std::vector<std::string> out;
    for (int r = 1; r < rowCount(g); ++r) out.push_back(trimmed(cell(g, {r, 0})));
    return out;
}

std::vector<std::string> RainfallDialogLogic::durationHeadings() const {
    std::vector<std::string> out;
    for (int c = 1; c < columnCount(RainfallGrid::sgz1); ++c)
        out.push_back(trimmed(cell(RainfallGrid::sgz1, {0, c})));
    return out;
}

std::optional<int> RainfallDialogLogic::rowHeaded(RainfallGrid g, double value) const {
    for (int r = 1; r < rowCount(g); ++r)
        if (parseNumber(cell(g, {r, 0})) == value) return r;
    return std::nullopt;
}

std::optional<int> RainfallDialogLogic::durationColumn(double minutes) const {
    for (int c = 1; c < columnCount(RainfallGrid::sgz1); ++c)
        if (parseNumber(cell(RainfallGrid::sgz1, {0, c})) == minutes) return c;
    return std::nullopt;
}

double RainfallDialogLogic::z2RowRainfall(int row) const {
    return parseNumber(cell(RainfallGrid::sgz2, {row, 0}));
}

std::vector<int> RainfallDialogLogic::z2RowsFitting(double m5) const {
    const long long m = hundredths(m5);
    const int last = rowCount(RainfallGrid::sgz2) - 1;
    if (m <= hundredths(z2RowRainfall(1))) return {1};
    if (m >= hundredths(z2RowRainfall(last))) return {last};
    for (int r = 1; r <= last; ++r)
        if (m == hundredths(z2RowRainfall(r))) return {r};
    for (int r = 1; r < last; ++r)
        if (m < hundredths(z2RowRainfall(r + 1))) return {r, r + 1};
    return {last};
}

// Z2 rises and then falls with the M5 rainfall (England and Wales peak at 15 to 25 mm,
// Scotland and N Ireland at 15 mm), so neither the row below nor the one above is always the
// heavier: the factors decide. With no reading between rows, the larger factor is the one
// that cannot leave the rainfall short.
int RainfallDialogLogic::safeZ2Row(double m5, int column) const {
    const std::vector<int> rows = z2RowsFitting(m5);
    int best = rows.front();
    for (int r : rows) {
        const double factor = parseNumber(cell(RainfallGrid::sgz2, {r, column}));
        const double bestFactor = parseNumber(cell(RainfallGrid::sgz2, {best, column}));
        const auto distance = [&](int row) {
            return std::llabs(hundredths(z2RowRainfall(row)) - hundredths(m5));
        };
        if (factor > bestFactor || (factor == bestFactor && distance(r) < distance(best))) best = r;
    }
    return best;
}

bool RainfallDialogLogic::fits(int z2Row) const {
    const std::vector<int> rows = z2RowsFitting(m5_);
    return std::find(rows.begin(), rows.end(), z2Row) != rows.end();
}

bool RainfallDialogLogic::click(RainfallGrid g, GridCell c) {
    if (!isDataCell(g, c)) return false;
    selected_[index(g)] = c;
    if (g == RainfallGrid::sgz2) z2Preselected_ = false;
    return true;
}

void RainfallDialogLogic::mouseReleased(RainfallGrid g) {
    if (!selected(g)) return;
    g == RainfallGrid::sgz1 ? doZ1() : doZ2();
}

void RainfallDialogLogic::keyMoved(RainfallGrid g, GridCell c) {
    if (click(g, c)) mouseReleased(g);
}

void RainfallDialogLogic::doZ1() {
    const GridCell at = *selected(RainfallGrid::sgz1);
    z1_ = parseNumber(cell(RainfallGrid::sgz1, at));
    duration_ = parseNumber(cell(RainfallGrid::sgz1, {0, at.column}));
    m5_ = z1_ * kM560Rainfall;
    lblZ1_ = "M5-" + plainText(duration_) + "min rainfall = 20mm x " + plainText(z1_) + " = " +
             plainText(m5_) + "mm";
    z1Worked_ = true;
    preselectZ2();
    doZ2();
}

void RainfallDialogLogic::preselectZ2() {
    std::optional<GridCell>& z2 = selected_[index(RainfallGrid::sgz2)];
    if (z2 && !z2Preselected_ && fits(z2->row)) return;  // the user's row still fits
    // England and Wales until the user picks a region: its factor is at least Scotland and
    // N Ireland's in every row, so the default never makes the rainfall lighter.
    const int column = z2 ? z2->column : kEnglandAndWales;
    z2 = GridCell{safeZ2Row(m5_, column), column};
    z2Preselected_ = true;
}

void RainfallDialogLogic::doZ2() {
    const GridCell at = *selected(RainfallGrid::sgz2);
    z2_ = parseNumber(cell(RainfallGrid::sgz2, at));
    m10_ = m5_ * z2_;
    lblZ2_ = "M10-" + plainText(duration_) + "min rainfall = " + plainText(m5_) + "mm x " +
             plainText(z2_) + " = ";
    lblresult_ = plainText(m10_) + "mm";
    z2Worked_ = at;
    z2WorkedPreselected_ = z2Preselected_;
}

bool RainfallDialogLogic::canUse() const {
    return z1Worked_ && z2Worked_ && fits(z2Worked_->row) && m10_ > 0;
}

std::string RainfallDialogLogic::hint() const {
    if (!z1Worked_ || !z2Worked_)
        return "Click the Z1 cell of the site's ratio r and storm duration.";
    const auto mm = [&](int row) { return plainText(z2RowRainfall(row)) + "mm"; };
    const std::string m5 = "M5 = " + plainText(m5_) + "mm";
    if (!fits(z2Worked_->row)) {
        std::string rows;
        for (int r : z2RowsFitting(m5_)) rows += (rows.empty() ? "" : " or ") + mm(r);
        return "The Z2 row of " + mm(z2Worked_->row) + " does not fit " + m5 +
               ": click a cell of the " + rows + " row.";
    }
    if (z2WorkedPreselected_)
        return "Z2 taken from the " + mm(z2Worked_->row) + " row, " +
               cell(RainfallGrid::sgz2, {0, z2Worked_->column}) + ", for " + m5 + ".";
    return {};
}

std::string RainfallDialogLogic::designRainfall() const {
    return generalText(m10_ / 1000);
}

void RainfallDialogLogic::useInDesign(Design& design) const {
    if (canUse()) design.enter(Field::txtrain, designRainfall());
}

}  // namespace varnholt

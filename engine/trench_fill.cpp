/*
 * Decides the trench's fill from the txtfill text and, with crates, turns the trench's length,
 * width and depth fields into a tank of whole units. Field texts pass through positiveNumber, so
 * one that is empty, not a number or not above zero yields nothing. unitsToCover rounds each side
 * up to whole units with a small tolerance, and sizeOfUnits cleans the product. The tank's counts
 * and sizes are written as text with either of two multiplication signs.
 */
#include "trench_fill.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"

namespace varnholt {

namespace {

// A size within this share of a unit above a boundary counts as on it: a millionth of a unit
// (a micrometre of a 1 m unit) is far below what the fields show, and far above the last bits
// that floating point leaves, so 3.0000000001 m is 3 units of 1 m, while 3.001 m is 4.
constexpr double kBoundaryTolerance = 1e-6;
// Enough units along any side for any trench that is built; it keeps the count a number.
constexpr double kMostUnitsPerSide = 1e6;

std::optional<double> positiveNumber(const DesignRecord& record, Field f) {
    const std::optional<double> v = tryParseNumber(record.text(f));
    // A value that is not a number fails the > 0 test and infinity fails isfinite, so only a
    // finite size above zero passes.
    if (!v || !(*v > 0) || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// At least two decimals, as the fields show sizes, and more where the size has them.
std::string metres(double size) {
    // Pads the text that plainText gives: 3 becomes 3.00, 2.1 becomes 2.10, and 2.125 stays as it
    // is.
    std::string text = plainText(size);
    auto point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    while (text.size() < point + 3) text += '0';
    return text;
}

}  // namespace

bool isTrenchFillField(Field f) {
    return std::find(kTrenchFillFields.begin(), kTrenchFillFields.end(), f) !=
           kTrenchFillFields.end();
}

bool fillKeepsDefaults(const DesignRecord& record) {
    // The comparison is on exact text, so 1 or 1.00 in place of 1.0 counts as a change.
    return record.text(Field::txtfill) == kGravelFillText &&
           record.text(Field::txtcratelength) == kDefaultCrateLength &&
           record.text(Field::txtcratewidth) == kDefaultCrateWidth &&
           record.text(Field::txtcrateheight) == kDefaultCrateHeight &&
           record.text(Field::txtcratevr) == kDefaultCrateVoidRatio;
}

std::optional<TrenchFill> fillNamed(const std::string& text) {
    if (text == kGravelFillText) return TrenchFill::gravel;
    if (text == kCratesFillText) return TrenchFill::crates;
    return std::nullopt;
}

TrenchFill trenchFillOf(const DesignRecord& record) {
    // Any text but the two names, the empty one included, sizes as gravel.
    return fillNamed(record.text(Field::txtfill)).value_or(TrenchFill::gravel);
}

Field trenchVoidRatioField(const DesignRecord& record) {
    return trenchFillOf(record) == TrenchFill::crates ? Field::txtcratevr : Field::txtVR;
}

long long unitsToCover(double size, double unit) {
    if (!(size > 0) || !(unit > 0)) return 0;
    // 3.0000000001 / 1, less the tolerance, rounds up to 3, while 3.001 gives 4. A size well below
    // one unit can round to zero or below, and the clamp lifts that to one unit.
    const double units = std::ceil(size / unit - kBoundaryTolerance);
    return static_cast<long long>(std::clamp(units, 1.0, kMostUnitsPerSide));
}

double sizeOfUnits(long long count, double unit) {
    // 3 × 0.7 multiplies to just under 2.1; rounding at the nanometre brings it back to 2.1.
    constexpr double kClean = 1e9;  // nanometres
    return std::round(static_cast<double>(count) * unit * kClean) / kClean;
}

double roundedUpToUnits(double size, double unit) {
    return sizeOfUnits(unitsToCover(size, unit), unit);
}

std::optional<CrateUnit> crateUnitOf(const DesignRecord& record) {
    if (trenchFillOf(record) != TrenchFill::crates) return std::nullopt;
    const auto length = positiveNumber(record, Field::txtcratelength);
    const auto width = positiveNumber(record, Field::txtcratewidth);
    const auto height = positiveNumber(record, Field::txtcrateheight);
    if (!length || !width || !height) return std::nullopt;
    // The void ratio is not checked the way the sizes are: a text that is not a number gives 0.
    const auto voidRatio = tryParseNumber(record.text(Field::txtcratevr));
    return CrateUnit{*length, *width, *height, voidRatio.value_or(0)};
}

namespace {

// The tank's units and size with the sign between the sides the reader can take.
std::string unitsWith(const CrateTank& t, const std::string& times) {
    return std::to_string(t.along) + times + std::to_string(t.across) + times +
           std::to_string(t.layers) + " = " + std::to_string(t.count()) +
           (t.count() == 1 ? " unit" : " units");
}
std::string sizeWith(const CrateTank& t, const std::string& times) {
    return metres(t.length) + times + metres(t.width) + times + metres(t.depth) + " m";
}

}  // namespace

std::string CrateTank::unitsText() const {
    return unitsWith(*this, " x ");
}

std::string CrateTank::sizeText() const {
    return sizeWith(*this, " x ");
}

std::string CrateTank::lineText() const {
    // U+00D7 is the multiplication sign, used here in place of the letter x of the other texts.
    const std::string times = " \u00d7 ";
    return unitsWith(*this, times) + ", " + sizeWith(*this, times);
}

std::string crateFillText(const DesignRecord& record) {
    return "geocellular crates of " + record.text(Field::txtcratelength) + " x " +
           record.text(Field::txtcratewidth) + " x " + record.text(Field::txtcrateheight) +
           " m units, void ratio " + record.text(Field::txtcratevr);
}

CrateTank crateTankFor(const CrateUnit& unit, double length, double width, double depth) {
    // Each side is counted on its own unit size, and the tank's sizes are those counts times the
    // unit. Each size is therefore at least the trench's own, within the boundary tolerance.
    CrateTank t;
    t.along = unitsToCover(length, unit.length);
    t.across = unitsToCover(width, unit.width);
    t.layers = unitsToCover(depth, unit.height);
    t.length = sizeOfUnits(t.along, unit.length);
    t.width = sizeOfUnits(t.across, unit.width);
    t.depth = sizeOfUnits(t.layers, unit.height);
    return t;
}

std::optional<CrateTank> crateTankOf(const DesignRecord& record) {
    const std::optional<CrateUnit> unit = crateUnitOf(record);
    if (!unit) return std::nullopt;
    const auto length = positiveNumber(record, Field::txtlength);
    const auto width = positiveNumber(record, Field::lblwid);
    const auto depth = positiveNumber(record, Field::txtdepth);
    // A single missing or unusable dimension gives no tank at all, rather than a tank built on the
    // others.
    if (!length || !width || !depth) return std::nullopt;
    return crateTankFor(*unit, *length, *width, *depth);
}

std::optional<double> tankSizeOf(const DesignRecord& record, Field dimension) {
    const std::optional<CrateUnit> unit = crateUnitOf(record);
    if (!unit) return std::nullopt;
    double unitSize = 0;
    // Only the three trench dimensions map to a unit side: length to the unit's length, width to
    // its width and depth to its height.
    switch (dimension) {
        case Field::txtlength:
            unitSize = unit->length;
            break;
        case Field::lblwid:
            unitSize = unit->width;
            break;
        case Field::txtdepth:
            unitSize = unit->height;
            break;
        default:
            return std::nullopt;
    }
    const std::optional<double> size = positiveNumber(record, dimension);
    if (!size) return std::nullopt;
    // A depth of 1.5 m on 0.4 m units takes 4 layers and shows 1.60 m.
    return roundedUpToUnits(*size, unitSize);
}

}  // namespace varnholt

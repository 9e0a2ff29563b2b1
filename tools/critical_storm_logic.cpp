/*
 * Holds one critical storm table for `site` and turns it into printed text and design entries. A
 * table comes either from calculate, which works it out from the design record and keeps the
 * conversion or domain error text on failure, or from take, which adopts one already made. text
 * and useInDesign both pick their row through governingRow, so the printed "Use in Design" line
 * matches the fields written.
 */
#include "critical_storm_logic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/errors.h"
#include "engine/number_text.h"
#include "engine/rainfall_provenance_text.h"

namespace varnholt {

bool CriticalStormLogic::calculate(const DesignRecord& record) {
    // Cleared first so that a throw leaves no table from an earlier design, and the return value
    // reports this call alone.
    table_.reset();
    error_.clear();
    try {
        table_ = criticalStormTable(site, stormDesignOf(record));
    } catch (const ConversionError& e) {
        error_ = e.what();
    } catch (const std::domain_error& e) {
        error_ = e.what();
    }
    return table_.has_value();
}

void CriticalStormLogic::take(CriticalStormTable table) {
    table_ = std::move(table);
    error_.clear();
}

std::size_t CriticalStormLogic::governingRow(const DesignRecord& record) const {
    // With no table there is no row; 0 is returned, and both callers check for a table before
    // indexing.
    if (!table_) return 0;
    return record.detailPage == DetailPage::tsring ? table_->ringGoverning
                                                   : table_->trenchGoverning;
}

std::string CriticalStormLogic::text(const DesignRecord& record) const {
    std::string out = "Critical Storm Duration\n";
    out += rainfallSourceLine(site) + ", return period " + plainText(site.returnPeriod) +
           " years, climate change allowance " + plainText(site.allowancePercent) + " %\n";
    for (const std::string& note : rainfallSourceNotes(site)) out += note + "\n";
    // Without a table the heading and source notes still print, followed by the reason kept by
    // calculate.
    if (!table_) return out + error_ + "\n";
    std::vector<std::vector<std::string>> rows = {criticalStormHeadings(table_->source)};
    for (const CriticalStormRow& row : table_->rows)
        rows.push_back(criticalStormCells(*table_, row));
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string line;
        for (std::size_t c = 0; c < rows[i].size(); ++c) {
            if (c) line += "  ";
            line += std::string(widths[c] - rows[i][c].size(), ' ') + rows[i][c];
        }
        // Text row i is table row i - 1 because the headings come first; one row carries both
        // markers when the same storm governs trench and ring.
        if (i > 0 && i - 1 == table_->trenchGoverning) line += "  <- sizes the trench";
        if (i > 0 && i - 1 == table_->ringGoverning) line += "  <- sizes the ring";
        out += line + "\n";
    }
    for (const std::string& note : criticalStormNotes(*table_)) out += note + "\n";
    const CriticalStormRow& use = table_->rows[governingRow(record)];
    out += "Use in Design: txtsdur " + plainText(use.rain.minutes) + ", txtrain " +
           rainfallText(use.rain.depth) + "\n";
    return out;
}

void CriticalStormLogic::useInDesign(Design& design) const {
    if (!table_) return;
    const CriticalStormRow& use = table_->rows[governingRow(design.record())];
    design.enter(Field::txtsdur, plainText(use.rain.minutes));
    design.enter(Field::txtrain, rainfallText(use.rain.depth));
}

std::string rainfallText(double depth) {
    return generalText(roundedUpRainfall(depth));
}

}  // namespace varnholt

/*
 * Runs the design check from `inputs` and the record, keeping the check, its error and a routed
 * storm. calculate clears earlier state, runs the check and hands its storm table to storm_ so it
 * is not worked out again. route then routes beside the check only when the check did not route
 * the storm itself. calculateFromProject reads the project's texts into `inputs` first and stops
 * with the reader's error on a refusal.
 */
#include "design_check_logic.h"

#include <stdexcept>

#include "design_check_reader.h"
#include "engine/check_reasons.h"
#include "engine/design_check_text.h"
#include "engine/errors.h"

namespace varnholt {

bool DesignCheckLogic::calculate(const DesignRecord& record) {
    check_.reset();
    error_.clear();
    refusedKey_ = {};
    // Set before the check so that the storm text printed later names this site.
    storm_.site = inputs.site;
    try {
        check_ = designCheck(inputs, record);
    } catch (const ConversionError& e) {
        error_ = e.what();
    } catch (const std::domain_error& e) {
        error_ = e.what();
    }
    // The check has worked out the storm table already: the page shows that one.
    if (check_) storm_.take(check_->table);
    route(record);
    return check_.has_value();
}

const RoutingCase* DesignCheckLogic::routed() const {
    if (check_ && check_->routing) return &*check_->routing;
    return routedBeside_ ? &*routedBeside_ : nullptr;
}

void DesignCheckLogic::route(const DesignRecord& record) {
    routedBeside_.reset();
    routingProblem_.clear();
    if (!check_) {
        // No routing is attempted without a check; its problem is then the check's own error.
        routingProblem_ = error_;
        return;
    }
    if (check_->routing) return;
    try {
        routedBeside_ = routedOnShow(inputs, record, inputs.routing);
    } catch (const std::domain_error& e) {
        routingProblem_ = e.what();
    }
}

bool DesignCheckLogic::calculateFromProject(const DesignRecord& record) {
    DesignCheckReader reader(inputs);
    if (!reader.readTexts(record.checkTexts, record.fehTables)) {
        // A refusal drops the last check and routing together, so nothing from earlier inputs is
        // shown beside it.
        check_.reset();
        error_ = reader.error();
        refusedKey_ = reader.refusedKey();
        routedBeside_.reset();
        routingProblem_ = error_;
        return false;
    }
    return calculate(record);
}

std::string DesignCheckLogic::summary() const {
    return check_ ? designCheckSummary(*check_) : error_;
}

std::string DesignCheckLogic::text(const DesignRecord& record) const {
    std::string out = "Design Check\n";
    auto section = [&](const std::string& heading, const std::vector<std::string>& lines) {
        out += "\n" + heading + "\n";
        for (const std::string& line : lines) out += "  " + line + "\n";
    };
    const DesignCheck* check = check_ ? &*check_ : nullptr;
    section("Project", designCheckProjectLines(record));
    section("Inputs and options", designCheckDesignLines(record, check));
    section("Allowances", designCheckAllowanceLines(inputs, check));
    section("Trial pit tests", designCheckTrialPitLines(inputs, check));
    section("Settings", designCheckSettingLines(inputs));
    // Without a check the record ends after the input sections with the error; no storm table or
    // verdicts print.
    if (!check_) return out + "\n" + error_ + "\n";
    out += "\n" + storm_.text(record);
    out += "\nChecks\n";
    for (const CheckItem& item : check_->items)
        out += "  " + checkName(item.kind) + ": " + verdictName(item.verdict) + ". " +
               checkReason(*check_, item) + "\n";
    return out + "\n" + summary() + "\n";
}

}  // namespace varnholt

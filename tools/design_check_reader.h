#pragma once

#include <string>
#include <string_view>

#include "engine/check_texts.h"
#include "engine/design_check.h"

namespace varnholt {

// Reads the design check's inputs as the project keeps them, each by its row of kCheckInputs,
// for the dialog and the driver alike.
class DesignCheckReader {
public:
    explicit DesignCheckReader(DesignCheckInputs& inputs) : inputs_(inputs) {}

    // Every input kept with the project, from its texts and its imported tables; the trial-pit
    // tests count only when they give rates, as in their own window. A refusal names the box
    // ("Ratio r: '0.3x' is not a number.") and leaves the inputs as they were.
    bool readTexts(const CheckTexts& texts, const FehDepthTables& tables);

    const std::string& error() const { return error_; }
    // The key of the input the last refusal names.
    std::string_view refusedKey() const { return refusedKey_; }

private:
    DesignCheckInputs& inputs_;
    std::string error_;
    std::string_view refusedKey_;
};

}  // namespace varnholt

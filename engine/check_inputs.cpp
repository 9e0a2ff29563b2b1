/*
 * Looks inputs up by key in kCheckInputs, and builds check inputs from the choice texts alone,
 * taken in table order over the defaults.
 */
#include "check_inputs.h"

namespace varnholt {

const CheckInput* checkInputOf(std::string_view key) {
    for (const CheckInput& input : kCheckInputs)
        if (key == input.key) return &input;
    return nullptr;
}

DesignCheckInputs choicesOf(const CheckTexts& texts) {
    DesignCheckInputs chosen;
    for (const CheckInput& input : kCheckInputs)
        if (input.kind == CheckTextKind::choice) input.choose(chosen, texts.text(input.key));
    return chosen;
}

}  // namespace varnholt

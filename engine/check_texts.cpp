/*
 * Keeps only the typed inputs that differ from their defaults: text falls back to the default in
 * kCheckInputs, and set erases a key typed back to its default, so isDefault and equality stay
 * exact.
 */
#include "check_texts.h"

#include "check_inputs.h"

namespace varnholt {

const std::string& CheckTexts::text(std::string_view key) const {
    if (const auto it = texts_.find(key); it != texts_.end()) return it->second;
    // One string per default, made once: a reference must outlive the call.
    static const auto defaults = [] {
        std::map<std::string, std::string, std::less<>> m;
        for (const CheckInput& input : kCheckInputs) m.emplace(input.key, input.text);
        return m;
    }();
    // An unknown key reads as this empty string.
    static const std::string none;
    const auto it = defaults.find(key);
    return it == defaults.end() ? none : it->second;
}

bool CheckTexts::set(std::string_view key, std::string text) {
    const CheckInput* input = checkInputOf(key);
    if (!input) return false;
    if (text == input->text)
        texts_.erase(std::string(key));
    else
        texts_.insert_or_assign(std::string(key), std::move(text));
    return true;
}

}  // namespace varnholt

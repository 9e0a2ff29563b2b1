#pragma once

#include <map>
#include <string>
#include <string_view>

namespace varnholt {

// The design check's inputs as typed, kept with the project so that a check can be made again
// as it was. A key never set reads as its default.
class CheckTexts {
public:
    const std::string& text(std::string_view key) const;
    // False, changing nothing, for a key that is not one of kCheckInputs.
    bool set(std::string_view key, std::string text);
    bool isDefault() const { return texts_.empty(); }
    void reset() { texts_.clear(); }
    bool operator==(const CheckTexts&) const = default;

private:
    // Only the texts that differ from their defaults.
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace varnholt

#include "json_writer.h"

#include <cmath>
#include <cstdint>

#include "formats/text_encoding.h"

namespace varnholt {

namespace {

// JSON is UTF-8: a text that is not (a file name in another code page) is read as
// Windows-1252, as the project reader reads old files.
std::string utf8(std::string_view text) {
    return lineToUtf8(text);
}

}  // namespace

void JsonWriter::add(nlohmann::ordered_json item) {
    const bool container = item.is_structured();
    nlohmann::ordered_json* placed = &root_;
    if (open_.empty()) {
        root_ = std::move(item);
    } else if (open_.back()->is_object()) {
        placed = &(*open_.back())[key_];
        *placed = std::move(item);
    } else {
        open_.back()->push_back(std::move(item));
        placed = &open_.back()->back();
    }
    // Only the innermost open container grows, so the pointers to those around it stay good.
    if (container) open_.push_back(placed);
}

void JsonWriter::beginObject() {
    add(nlohmann::ordered_json::object());
}

void JsonWriter::endObject() {
    open_.pop_back();
}

void JsonWriter::beginArray() {
    add(nlohmann::ordered_json::array());
}

void JsonWriter::endArray() {
    open_.pop_back();
}

void JsonWriter::key(std::string_view name) {
    key_ = utf8(name);
}

void JsonWriter::value(std::string_view text) {
    add(utf8(text));
}

void JsonWriter::value(bool b) {
    add(b);
}

void JsonWriter::value(int n) {
    add(n);
}

void JsonWriter::value(double d) {
    if (!std::isfinite(d)) return null();
    // A whole number is written as one (20, not 20.0), as long as every such double is an
    // integer exactly; -0 keeps its sign.
    constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
    if (d == std::trunc(d) && std::fabs(d) <= kExactIntegers && !(d == 0 && std::signbit(d)))
        return add(static_cast<std::int64_t>(d));
    add(d);
}

void JsonWriter::null() {
    add(nullptr);
}

std::string JsonWriter::endWithMessages(const std::vector<std::string>& messages) {
    key("messages");
    beginArray();
    for (const std::string& m : messages) value(m);
    endArray();
    endObject();
    return root_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace varnholt

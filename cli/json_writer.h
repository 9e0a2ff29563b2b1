#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace varnholt {

// The driver's reports are written key by key in the order a reader meets them; this builds
// them as an ordered JSON document, so escapes, UTF-8 and number forms are the library's.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool b);
    void value(int n);
    // The shortest form that reads back as the same double (0.1, not 0.10000000000000001), a
    // whole number without a fraction; null when the number is not finite.
    void value(double d);
    void null();

    // The "messages" every report ends with, the object closed and the text finished.
    std::string endWithMessages(const std::vector<std::string>& messages);

private:
    void add(nlohmann::ordered_json item);

    nlohmann::ordered_json root_;
    std::vector<nlohmann::ordered_json*> open_;  // the containers begun and not yet ended
    std::string key_;
};

}  // namespace varnholt

#include "window_caption.h"

namespace varnholt {

namespace {
constexpr std::string_view kProgramName = "Varnholt";
}  // namespace

bool namesAFile(std::string_view name) {
    return !name.empty() && name != " " && name != "*.vhl";
}

std::string windowCaption(std::string_view currentFileName, std::string_view modifiedMark) {
    if (!namesAFile(currentFileName)) return std::string(kProgramName) + std::string(modifiedMark);
    // Both separators: a path written on the other desktop still shows its bare name.
    const auto slash = currentFileName.find_last_of("/\\");
    const std::string_view name =
        slash == std::string_view::npos ? currentFileName : currentFileName.substr(slash + 1);
    return std::string(name) + std::string(modifiedMark) + " - " + std::string(kProgramName);
}

}  // namespace varnholt

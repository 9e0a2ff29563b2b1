#include "output_destination.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "formats/project_file.h"

namespace varnholt {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPdfStart = "%PDF-";

bool blank(const std::string& name) {
    return name.find_first_not_of(' ') == std::string::npos;
}

// Where a write to `path` lands. A link is followed even when its file is not there yet: a
// project saved earlier in the same command fills it before the PDF is written.
fs::path landing(const fs::path& path) {
    std::error_code ec;
    fs::path at = fs::absolute(path, ec);
    if (ec) at = path;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(at, ec)); ++hops) {
        const fs::path target = fs::read_symlink(at, ec);
        if (ec) break;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    const fs::path resolved = fs::weakly_canonical(at, ec);
    return ec ? at.lexically_normal() : resolved;
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // A hard link is the same file under a path that resolves elsewhere: only its identity
    // tells, and that needs both to exist.
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        if (!ec) return same;
    }
    return landing(a) == landing(b);
}

Destination::Kind byContents(const fs::path& path) {
    const std::size_t wanted = std::max(kPdfStart.size(), ProjectFileMagic.size());
    std::string start(wanted, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(start.data(), static_cast<std::streamsize>(wanted));
    start.resize(static_cast<std::size_t>(in.gcount()));
    if (start.starts_with(kPdfStart)) return Destination::Kind::pdf;
    if (start.starts_with(ProjectFileMagic)) return Destination::Kind::project;
    return Destination::Kind::otherFile;
}

std::string quoted(const std::string& path) {
    return "\"" + fs::path(path).filename().string() + "\"";
}

}  // namespace

Destination examineDestination(const std::string& path, const std::vector<std::string>& inUse) {
    for (std::size_t i = 0; i < inUse.size(); ++i)
        if (!blank(inUse[i]) && sameFile(path, inUse[i])) return {Destination::Kind::inUse, i};
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);  // through a link, its file
    // A path that cannot be looked at is left to the writer, which gives the system's reason.
    if (ec || !fs::exists(status)) return {};
    // A pipe is never opened here: reading it would wait for a writer.
    if (!fs::is_regular_file(status)) return {Destination::Kind::notAFile};
    return {byContents(path)};
}

PdfSaveStep pdfSaveStep(const std::string& path, const std::string& openProject) {
    const std::string name = quoted(path);
    switch (examineDestination(path, {openProject}).kind) {
        case Destination::Kind::inUse:
            return {PdfSaveStep::Kind::refuse,
                    name +
                        " is the project file that is open. A PDF saved there would replace "
                        "the project: choose another name."};
        case Destination::Kind::pdf:
            return {PdfSaveStep::Kind::ask, name + " already exists.\nDo you want to replace it?"};
        case Destination::Kind::project:
            return {PdfSaveStep::Kind::ask,
                    name +
                        " is a Varnholt project file, not a PDF. Replacing it with the PDF "
                        "loses the project.\nDo you want to replace it?"};
        case Destination::Kind::otherFile:
            return {PdfSaveStep::Kind::ask,
                    name +
                        " is not a PDF. Replacing it with the PDF loses what it holds.\nDo "
                        "you want to replace it?"};
        case Destination::Kind::nothing:
        case Destination::Kind::notAFile:
            break;
    }
    return {};
}

}  // namespace varnholt

#pragma once

#include <QString>

namespace varnholt {

// The maker's web site, "https://host" without a trailing slash. Its host is set in one place:
// at build time with the CMake cache variable VARNHOLT_WEB_HOST, or when the program starts
// with the environment variable of the same name, which overrides the build.
QString webHost();

}  // namespace varnholt

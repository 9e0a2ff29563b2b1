#pragma once

#include <QString>
#include <QUrl>

namespace varnholt {

// The maker's web site. Its address is set in one place: at build time with the CMake cache
// variable VARNHOLT_WEB_HOST, or when the program starts with the environment variable of the
// same name, which overrides the build. A host given without a scheme ("www.corvane.example")
// is taken as https, so a link never goes out without one.
QUrl siteAddress();
// The site's address as a link shows it: "https://host", without a trailing slash.
QString webHost();
// The site's host without a leading "www.": the domain the maker's mail goes to.
QString mailDomain();

}  // namespace varnholt

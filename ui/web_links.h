#pragma once

#include <QString>
#include <QUrl>

namespace varnholt {

// The maker's web site. Its address is set in one place: at build time with the CMake cache
// variable VARNHOLT_WEB_HOST, or when the program starts with the environment variable of the
// same name. A host given without a scheme ("www.corvane.example") is taken as https; every
// address below is built from it here, so a link never goes out without one.
QUrl siteAddress();
// The site's address as a link shows it.
QString webHost();
// The site's host without a leading "www.": the domain the maker's mail goes to.
QString mailDomain();
QUrl helpPage();  // "/help/default.htm"
QUrl m560Page();  // "/help/m560.htm"
QUrl homePage();
QUrl productPage();  // "/varnholt"

// The home page of Qt, which draws the program's 3D views through OpenGL.
QUrl qtPage();

// Asks the desktop to open a page in the user's browser; where there is none, the user is told
// over the active window.
void openWebPage(const QUrl& url);

}  // namespace varnholt

#pragma once

#include <QString>
#include <QUrl>

#include "output/sheet/web_host.h"

namespace varnholt {

// The pages of the maker's web site (webHost()).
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

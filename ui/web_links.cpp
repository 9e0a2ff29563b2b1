#include "web_links.h"

#include <QApplication>

#include "desktop_open.h"

namespace varnholt {

QUrl helpPage() {
    return QUrl(webHost() + QStringLiteral("/help/default.htm"));
}
QUrl m560Page() {
    return QUrl(webHost() + QStringLiteral("/help/m560.htm"));
}
QUrl homePage() {
    return QUrl(webHost() + QStringLiteral("/"));
}
QUrl productPage() {
    return QUrl(webHost() + QStringLiteral("/varnholt"));
}
QUrl qtPage() {
    return QUrl(QStringLiteral("https://www.qt.io"));
}

void openWebPage(const QUrl& url) {
    QWidget* over = QApplication::activeModalWidget();
    openAddressOrSay(url, over ? over : QApplication::activeWindow());
}

}  // namespace varnholt

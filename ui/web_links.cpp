#include "web_links.h"

#include <QApplication>

#include "desktop_open.h"

namespace varnholt {

namespace {
QUrl sitePage(const QString& path) {
    QUrl url = siteAddress();
    url.setPath(url.path() + path);
    return url;
}
}  // namespace

QUrl helpPage() {
    return sitePage(QStringLiteral("/help/default.htm"));
}
QUrl m560Page() {
    return sitePage(QStringLiteral("/help/m560.htm"));
}
QUrl homePage() {
    return sitePage(QStringLiteral("/"));
}
QUrl productPage() {
    return sitePage(QStringLiteral("/varnholt"));
}
QUrl qtPage() {
    return QUrl(QStringLiteral("https://www.qt.io"));
}

void openWebPage(const QUrl& url) {
    QWidget* over = QApplication::activeModalWidget();
    openAddressOrSay(url, over ? over : QApplication::activeWindow());
}

}  // namespace varnholt

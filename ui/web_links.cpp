#include "web_links.h"

#include <QApplication>

#include "desktop_open.h"

#ifndef VARNHOLT_WEB_HOST
#define VARNHOLT_WEB_HOST "https://www.corvane.example"
#endif

namespace varnholt {

QUrl siteAddress() {
    const QString fromEnvironment = qEnvironmentVariable("VARNHOLT_WEB_HOST").trimmed();
    QString host = fromEnvironment.isEmpty() ? QStringLiteral(VARNHOLT_WEB_HOST) : fromEnvironment;
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    // Read without a scheme, the host would be taken for a path: no host, and no link.
    if (!host.contains(QLatin1String("://"))) host.prepend(QLatin1String("https://"));
    return QUrl(host);
}

QString webHost() {
    return siteAddress().toString();
}

QString mailDomain() {
    QString domain = siteAddress().host();
    if (domain.startsWith(QLatin1String("www."))) domain.remove(0, 4);
    return domain;
}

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

#include "web_host.h"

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
    QString address = siteAddress().toString();
    while (address.endsWith(QLatin1Char('/'))) address.chop(1);
    return address;
}

QString mailDomain() {
    QString domain = siteAddress().host();
    if (domain.startsWith(QLatin1String("www."))) domain.remove(0, 4);
    return domain;
}

}  // namespace varnholt

#include "web_host.h"

#ifndef VARNHOLT_WEB_HOST
#define VARNHOLT_WEB_HOST "https://www.corvane.example"
#endif

namespace varnholt {

QString webHost() {
    const QString fromEnvironment = qEnvironmentVariable("VARNHOLT_WEB_HOST");
    QString host = fromEnvironment.isEmpty() ? QStringLiteral(VARNHOLT_WEB_HOST) : fromEnvironment;
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    return host;
}

}  // namespace varnholt

#include "svg_pixmap.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace varnholt {

QPixmap svgPixmap(const QString& resource, QSize size) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// Drawn once while the application lasts: a window's icon is often a tool bar button's too.
QIcon svgIcon(const QString& resource, QSize size) {
    static QHash<QString, QIcon>* drawn = nullptr;
    if (!qApp) return QIcon(svgPixmap(resource, size));
    if (!drawn) {
        drawn = new QHash<QString, QIcon>;
        QObject::connect(qApp, &QObject::destroyed, [] {
            delete drawn;
            drawn = nullptr;
        });
    }
    QIcon& icon =
        (*drawn)[resource + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height())];
    if (icon.isNull()) icon = QIcon(svgPixmap(resource, size));
    return icon;
}

}  // namespace varnholt

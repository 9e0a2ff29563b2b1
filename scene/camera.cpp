/*
 * Turns the camera's focal length, scale and placement into the projection and view matrices and
 * maps scene points to view pixels. frustum derives the near plane from the focal length and dots
 * per inch against the larger side of the view; matrix builds the perspective from it; project
 * chains the two with viewMatrix. orbit and the two scale steps change position and sceneScale in
 * place.
 */
#include "camera.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace varnholt::scene {

QMatrix4x4 Frustum::matrix() const {
    // Written out rather than QMatrix4x4::frustum, which refuses a negative scale's mirrored
    // extents; a negative scale turns the picture upside down, as it should.
    QMatrix4x4 m(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    if (halfWidth == 0 || halfHeight == 0 || farPlane <= nearPlane) return QMatrix4x4();
    m(0, 0) = nearPlane / halfWidth;
    m(1, 1) = nearPlane / halfHeight;
    m(2, 2) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    m(2, 3) = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    m(3, 2) = -1;
    return m;
}

// For an 800×600 view at 96 dpi with focal length 50 and scale 1: larger = 800, near =
// 50·2·96/(25.4·800) ≈ 0.472, halfWidth = 0.5 and halfHeight = 0.375. The floor of 1.0 keeps an
// empty view from dividing by zero.
Frustum Camera::frustum(QSizeF pixels, double dotsPerInch) const {
    const double larger = std::max({pixels.width(), pixels.height(), 1.0});
    Frustum f;
    f.nearPlane = static_cast<float>(focalLength * 2 * dotsPerInch / (25.4 * larger));
    f.farPlane = f.nearPlane + depthOfView;
    f.halfWidth = static_cast<float>(pixels.width() / (2 * larger * sceneScale));
    f.halfHeight = static_cast<float>(pixels.height() / (2 * larger * sceneScale));
    return f;
}

QMatrix4x4 Camera::viewMatrix() const {
    QMatrix4x4 m;
    m.lookAt(position, target, upAxis());
    return m;
}

QPointF Camera::project(QVector3D point, QSizeF pixels, double dotsPerInch) const {
    const QVector4D clip =
        frustum(pixels, dotsPerInch).matrix() * viewMatrix() * QVector4D(point, 1);
    // The y term is flipped because pixel rows count down from the top while clip space counts up.
    return {(clip.x() / clip.w() + 1) / 2 * pixels.width(),
            (1 - clip.y() / clip.w()) / 2 * pixels.height()};
}

QVector3D Camera::forwardAxis() const {
    return (target - position).normalized();
}

QVector3D Camera::rightAxis() const {
    const QVector3D r = QVector3D::crossProduct(forwardAxis(), up);
    // Looking straight along the up direction: any horizontal axis serves.
    return r.lengthSquared() > 1e-12f ? r.normalized() : QVector3D(1, 0, 0);
}

QVector3D Camera::upAxis() const {
    // Made again from right and forward so that it is square to the line of sight even when `up`
    // is not.
    return QVector3D::crossProduct(rightAxis(), forwardAxis()).normalized();
}

void Camera::orbit(float aroundDegrees, float downDegrees) {
    const QVector3D vertical = up.normalized();
    QVector3D d = position - target;
    const double r = d.length();
    if (r == 0) return;
    // Example: d at 30° from vertical with downDegrees 10 goes to 40°; the result is clamped to
    // between 0.025 and π−0.025 radians. Both turns are rotations, so the distance r is kept.
    const double polar =
        std::acos(std::clamp(double(QVector3D::dotProduct(d, vertical)) / r, -1.0, 1.0));
    const double wanted =
        std::clamp(polar + qDegreesToRadians(double(downDegrees)), kPoleMargin, M_PI - kPoleMargin);
    // Tilt within the plane of the vertical and the camera, about the horizontal axis across it.
    QVector3D across = QVector3D::crossProduct(vertical, d);
    // With d along the vertical the cross product is zero, so the camera's right axis is used as
    // the tilt axis instead.
    if (across.lengthSquared() < 1e-12f) across = rightAxis();
    d = QQuaternion::fromAxisAndAngle(across.normalized(),
                                      float(qRadiansToDegrees(wanted - polar))) *
        d;
    d = QQuaternion::fromAxisAndAngle(vertical, aroundDegrees) * d;
    position = target + d;
}

// Only an exact zero is replaced: 0.1f plus −0.1f gives 1, while a negative scale is kept, and it
// mirrors the picture.
void Camera::addToScale(float step) {
    sceneScale += step;
    if (sceneScale == 0.0f) sceneScale = 1;
}

void Camera::multiplyScale(float factor) {
    sceneScale *= factor;
    if (sceneScale == 0.0f) sceneScale = 1;
}

}  // namespace varnholt::scene

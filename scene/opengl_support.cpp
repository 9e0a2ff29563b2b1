#include "opengl_support.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QGuiApplication>
#include <QOpenGLContext>
#include <chrono>
#include <future>

#include "startup_trace.h"

namespace varnholt::scene {

namespace {
constexpr int kMajor = 2;
constexpr int kMinor = 1;

QString askOpenGL() {
    const QString after = QStringLiteral(" Everything else in the program works as usual.");
    QOpenGLContext context;
    context.setFormat(contextFormat());
    if (!context.create())
        return QStringLiteral("The 3D view cannot be shown: this computer offers no OpenGL.") +
               after;
    // The version is known once the context is made; making it current would cost a surface.
    const auto [major, minor] = context.format().version();
    if (major < kMajor || (major == kMajor && minor < kMinor))
        return QStringLiteral(
                   "The 3D view needs OpenGL %1.%2 or later; this computer offers "
                   "only OpenGL %3.%4.")
                   .arg(kMajor)
                   .arg(kMinor)
                   .arg(major)
                   .arg(minor) +
               after;
    return {};
}
}  // namespace

QSurfaceFormat viewFormat() {
    QSurfaceFormat f;
    f.setDepthBufferSize(24);
    f.setSamples(4);
    return f;
}

QSurfaceFormat contextFormat() {
    // A multisampled context costs Mesa's software renderer some 75 ms to make.
    QSurfaceFormat f = viewFormat();
    f.setSamples(-1);
    return f;
}

namespace {
std::shared_future<QString>& probe() {
    static std::shared_future<QString> answer;
    return answer;
}
}  // namespace

void beginOpenGLProbe() {
    if (!probe().valid()) probe() = std::async(std::launch::async, askOpenGL).share();
}

QString openGLProblem() {
    beginOpenGLProbe();
    static bool answered = false;
    if (answered) return probe().get();
    answered = true;
    const bool waits = probe().wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    const QString problem = probe().get();
    if (waits) startupMark("waited for the OpenGL probe");
#ifdef __GLIBC__
    // The probe's context was made and dropped in its thread's own heap, which the views'
    // contexts on this thread never reuse: its pages go back rather than stay in the peak.
    malloc_trim(0);
    startupMark("the probe's heap given back");
#endif
    return problem;
}

}  // namespace varnholt::scene

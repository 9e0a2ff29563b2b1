// A bare Qt main window of the same size holding a bare OpenGL widget of the 3D pane's size and
// surface format (four samples per pixel, a 24-bit depth buffer), measured the same way: what
// any window with such a pane costs to start. With `unsmoothed` the pane asks for no samples,
// as the program's own context does (it smooths in a framebuffer of its own).
#include <QHBoxLayout>
#include <QMainWindow>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <cstring>

#include "first_paint_probe.h"
#include "scene/opengl_support.h"
#include "scene/startup_trace.h"

namespace {
class BarePane : public QOpenGLWidget {
public:
    BarePane(FirstPaintProbe& probe, const QSurfaceFormat& format) {
        setFormat(format);
        connect(this, &QOpenGLWidget::frameSwapped, this, [this, &probe] {
            if (shown_++ == 0) varnholt::scene::startupMark("first frame on screen");
            probe.frameShown();
        });
    }

protected:
    void paintGL() override {
        context()->functions()->glClearColor(0.22f, 0.69f, 0.87f, 1);
        context()->functions()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (drawn_++ == 0) varnholt::scene::startupMark("first frame drawn");
    }

private:
    int drawn_ = 0;
    int shown_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
    varnholt::scene::startupMark("main entered, the libraries loaded");
    const bool unsmoothed = argc > 1 && std::strcmp(argv[1], "unsmoothed") == 0;
    QApplication app(argc, argv);
    varnholt::scene::startupMark("application made");
    QMainWindow window;
    window.resize(881, 603);
    FirstPaintProbe probe(&window, 1);
    probe.whenDone = [] { varnholt::scene::startupMark("window painted and flushed"); };
    auto* central = new QWidget(&window);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    auto* pane = new BarePane(
        probe, unsmoothed ? varnholt::scene::contextFormat() : varnholt::scene::viewFormat());
    pane->setFixedWidth(322);
    layout->addWidget(pane);
    window.setCentralWidget(central);
    window.show();
    varnholt::scene::startupMark("window shown");
    return QApplication::exec();
}

/*
 * Paints the design's trench and ring elevations, and the lines traced on its canvas, into a
 * widget held in a scroll area, and turns mouse presses, moves and releases on those shapes into
 * design actions. The design keeps every shape in client coordinates, counted from the top
 * window's content below any menu bar. clientPosition finds this widget's offset in those
 * coordinates, and toClient and toLocal convert both ways. sync refreshes two notice labels,
 * recentres the drawing, sets the minimum size so scrolling can reach every shape, and repaints.
 * pressed_ and leftPressed_ carry one press through its moves to its release, and placedByUser_
 * stops recentring once the user has dragged the drawing.
 */
#include "drawing_area.h"

#include <QAbstractScrollArea>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "qt_colour.h"

namespace varnholt {

namespace {
// Only the position is shifted, from client to widget-local coordinates; width and height are
// kept. With left 300 and an origin x of 120, the local x is 180.
QRect toQRect(const Rect& r, QPoint origin) {
    return QRect(r.left - origin.x(), r.top - origin.y(), r.width, r.height);
}
}  // namespace

// Both notice labels are children of the pane, so they float over the drawing; placeNotices places
// them and sync fills them.
DrawingArea::DrawingArea(DesignSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      lblfttrench_(new QLabel(this)),
      lblringwarning_(new QLabel(this)) {
    setObjectName(QStringLiteral("drawingarea"));
    setAutoFillBackground(true);
    setMouseTracking(true);  // the hints and cursors follow the pointer without a button held
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    lblfttrench_->setObjectName(QStringLiteral("lblfttrench"));
    applyTextColour(lblfttrench_, colours::blue);
    QFont underlined = lblfttrench_->font();
    underlined.setUnderline(true);
    lblfttrench_->setFont(underlined);

    lblringwarning_->setObjectName(QStringLiteral("lblringwarning"));
    applyTextColour(lblringwarning_, colours::red);
    sync();
}

// The positions of the widgets up to the top window are summed. A widget whose parent is a scroll
// area's viewport is skipped, so the scroll offset never enters the origin: a shape keeps its
// client coordinates while the pane scrolls, and the paint moves with the widget. For a
// QMainWindow the menu bar's height is taken off, so y counts from under the menu bar.
QPoint clientPosition(const QWidget* widget) {
    const QWidget* top = widget->window();
    QPoint at(0, 0);
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const auto* area =
            parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
        const bool scrolled = area && area->viewport() == parent;
        if (!scrolled) at += w->pos();
    }
    if (const auto* main = qobject_cast<const QMainWindow*>(top); main && main->menuBar())
        at.ry() -= main->menuBar()->height();
    return at;
}

QPoint DrawingArea::clientOrigin() const {
    return clientPosition(this);
}

// toClient adds the origin and toLocal subtracts it, so each undoes the other.
Point DrawingArea::toClient(QPoint local) const {
    const QPoint c = local + clientOrigin();
    return {c.x(), c.y()};
}

QPoint DrawingArea::toLocal(Point client) const {
    return QPoint(client.x, client.y) - clientOrigin();
}

void DrawingArea::sync() {
    const DesignRecord& record = session_.record();
    // Each label is sized to its text before placeNotices runs, because the ring warning is placed
    // by its own height.
    for (auto [label, n] : {std::pair{lblfttrench_, Notice::lblfttrench},
                            {lblringwarning_, Notice::lblringwarning}}) {
        label->setText(QString::fromStdString(record.notice(n).text));
        label->adjustSize();
        label->setVisible(record.notice(n).visible);
    }
    // A design that changes size stays in the middle, as it came into view.
    centreNow();
    // fitShapes follows centring because the minimum size depends on where the shapes have just
    // been put.
    fitShapes();
    placeNotices();
    update();
}

// The pane is the scroll area's whole size, scroll bars or none: a drawing that brings on a
// scroll bar must not move for the room the bar takes, or it would move back once the bar went.
// While a handle is held the drawing stays where it is, so that the handle follows the pointer.
bool DrawingArea::centreNow() {
    const QWidget* pane = scrollArea();
    // Nothing is asked of the design while a shape is held, after a user placement, outside a
    // scroll area, or while the pane is hidden. Otherwise the pane's right and bottom edges are
    // passed in client coordinates: a pane at client (150, 0) sized 600 by 400 passes 750 and 400.
    if (placedByUser_ || pressed_ != Shape::none || !pane || !isVisible()) return false;
    const QPoint at = clientPosition(pane);
    return session_.design().centreDrawing(at.x() + pane->width(), at.y() + pane->height());
}

void DrawingArea::centreDrawing() {
    // An empty action is enough to make the views take in the shapes the design has just moved.
    // When centring changed nothing, no action is made.
    if (centreNow()) session_.act([] {});  // the views take in the new place
}

QWidget* DrawingArea::scrollArea() const {
    // Inside a scroll area this widget's parent is the viewport and the viewport's parent is the
    // area; anywhere else the result is null.
    QWidget* viewport = parentWidget();
    return viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
}

void DrawingArea::projectReplaced() {
    // A replaced project drops the user's placement, so its drawing is centred afresh.
    placedByUser_ = false;
    centreDrawing();
}

bool DrawingArea::eventFilter(QObject* watched, QEvent* event) {
    // Only a resize of the scroll area recentres the drawing. Every event is still passed on
    // unchanged.
    if (watched == scrollArea() && event->type() == QEvent::Resize) centreDrawing();
    return QWidget::eventFilter(watched, event);
}

void DrawingArea::fitShapes() {
    constexpr int kMargin = 12;
    const Design& design = session_.design();
    std::vector<Rect> shapes;
    // Only visible elevations count. The trench adds its face and both grips; the ring adds its
    // top, bottom and grip.
    if (const auto& t = design.trenchElevation().shapes(); t.visible)
        shapes.insert(shapes.end(), {t.face, t.depthGrip, t.widthGrip});
    if (const auto& r = design.ringElevation().shapes(); r.visible)
        shapes.insert(shapes.end(), {r.ringtop, r.ringbottom, r.ringgrip});
    const QPoint origin = clientOrigin();
    QSize least(0, 0);
    // least grows to the farthest right and bottom edge in local coordinates, plus 12. A face
    // ending at client x 520, with an origin x of 120, needs a width of 412. Shapes lying left of
    // or above the origin add nothing, since least starts at 0.
    for (const Rect& r : shapes)
        least = least.expandedTo(QSize(r.right() - origin.x(), r.bottom() - origin.y()) +
                                 QSize(kMargin, kMargin));
    // A shape dragged a long way off stops the pane growing at a size still worth scrolling.
    least = least.boundedTo(QSize(20000, 20000));
    // Setting the size only when it differs avoids a relayout of the scroll area on every sync.
    if (minimumSize() != least) setMinimumSize(least);
}

void DrawingArea::resizeEvent(QResizeEvent*) {
    placeNotices();
}
void DrawingArea::moveEvent(QMoveEvent*) {
    placeNotices();
}

// The pane starts at the splitter's right edge, 8 pixels right of its left edge: the notices
// stand 10 pixels right of the splitter, in the part of the pane that is scrolled into view.
void DrawingArea::placeNotices() {
    // Outside a scroll area the whole widget counts as shown. Inside one, the viewport's rectangle
    // is moved by -pos(), since pos() goes negative as the pane scrolls, and then clipped to the
    // widget. Scrolled 100 pixels right, the shown part starts at local x 100.
    QRect shown = rect();
    if (const QWidget* viewport = parentWidget();
        viewport && qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()))
        shown = QRect(-pos(), viewport->size()) & rect();
    lblfttrench_->move(shown.left() + 2, shown.top() + 4);
    // The ring warning's bottom sits 6 pixels above the shown part's bottom edge.
    lblringwarning_->move(shown.left() + 2, shown.bottom() + 1 - lblringwarning_->height() - 6);
}

// Painting order sets what lies on top: traced lines first, then the ring, then the trench over
// both.
void DrawingArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPoint origin = clientOrigin();
    const Design& design = session_.design();

    // The lines traced on the window lie under the shapes.
    for (const TracedLine& line : design.canvas().lines) {
        painter.setPen(QPen(toQColor(line.colour), 1));
        painter.drawLine(QPoint(line.from.x, line.from.y) - origin,
                         QPoint(line.to.x, line.to.y) - origin);
    }

    const RingElevation::Shapes& ring = design.ringElevation().shapes();
    if (ring.visible) {
        const QColor outline = toQColor(ring.colour);
        painter.setPen(QPen(toQColor(ring.bottomOutline), 1));
        // The base is filled with a green diagonal cross when hatchedBase is set, and with white
        // otherwise.
        painter.setBrush(ring.hatchedBase ? QBrush(QColor(0, 128, 0), Qt::DiagCrossPattern)
                                          : QBrush(Qt::white));
        // A one-pixel pen is drawn along the outline, so each rectangle is shrunk by one on the
        // right and bottom; the shape then covers exactly its own width and height.
        painter.drawEllipse(toQRect(ring.ringbottom, origin).adjusted(0, 0, -1, -1));
        painter.setPen(QPen(outline, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(toQRect(ring.ringtop, origin).adjusted(0, 0, -1, -1));
        // The inner ellipses have no fill, so the outer top drawn under them stays visible.
        if (ring.innerVisible) {
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(toQRect(ring.shinringtop, origin).adjusted(0, 0, -1, -1));
            painter.drawEllipse(toQRect(ring.shinringbot, origin).adjusted(0, 0, -1, -1));
        }
        // The ring's grip is filled with the outline's colour, so it reads as a solid handle.
        painter.setBrush(outline);
        painter.drawRect(toQRect(ring.ringgrip, origin).adjusted(0, 0, -1, -1));
    }

    const TrenchElevation::Shapes& trench = design.trenchElevation().shapes();
    if (trench.visible) {
        const QColor colour = toQColor(trench.colour);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(toQRect(trench.face, origin).adjusted(0, 0, -1, -1));
        // The crate units' joints, thin and grey under the outline's colour.
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        for (const TrenchElevation::Joint& j : design.trenchElevation().crateJoints())
            painter.drawLine(QPoint(j.from.x, j.from.y) - origin, QPoint(j.to.x, j.to.y) - origin);
        painter.setPen(QPen(colour, 1));
        // Both trench grips are drawn last and filled solid, above the face and the joints.
        painter.setBrush(colour);
        painter.drawRect(toQRect(trench.depthGrip, origin).adjusted(0, 0, -1, -1));
        painter.drawRect(toQRect(trench.widthGrip, origin).adjusted(0, 0, -1, -1));
    }
}

Rect DrawingArea::rectOf(Shape shape) const {
    const auto& t = session_.design().trenchElevation().shapes();
    const auto& r = session_.design().ringElevation().shapes();
    switch (shape) {
        case Shape::face:
            return t.face;
        case Shape::depthGrip:
            return t.depthGrip;
        case Shape::widthGrip:
            return t.widthGrip;
        case Shape::ringTop:
            return r.ringtop;
        case Shape::innerTop:
            return r.shinringtop;
        case Shape::ringGrip:
            return r.ringgrip;
        case Shape::none:
            break;
    }
    // Shape::none, and any value not listed, gives an empty Rect.
    return {};
}

// The shapes answer in their bounding rectangles, the handles in front of what they sit on.
DrawingArea::Shape DrawingArea::shapeAt(Point p) const {
    const auto& t = session_.design().trenchElevation().shapes();
    const auto& r = session_.design().ringElevation().shapes();
    // The trench is tested before the ring, so where the two overlap the trench's shapes win.
    // Within the ring the grip comes first, then the inner top, which is only tested while shown,
    // then the outer top. The bottom ellipse never answers a press.
    if (t.visible) {
        for (Shape s : {Shape::widthGrip, Shape::depthGrip, Shape::face})
            if (rectOf(s).contains(p)) return s;
    }
    if (r.visible) {
        if (r.ringgrip.contains(p)) return Shape::ringGrip;
        if (r.innerVisible && r.shinringtop.contains(p)) return Shape::innerTop;
        if (r.ringtop.contains(p)) return Shape::ringTop;
    }
    return Shape::none;
}

void DrawingArea::updateCursor(Shape shape) {
    // Body shapes take the pointing hand, the depth grip the vertical resize cursor, and the width
    // and ring grips the horizontal one.
    switch (shape) {
        case Shape::face:
        case Shape::ringTop:
        case Shape::innerTop:
            setCursor(Qt::PointingHandCursor);
            break;
        case Shape::depthGrip:
            setCursor(Qt::SizeVerCursor);
            break;
        case Shape::widthGrip:
        case Shape::ringGrip:
            setCursor(Qt::SizeHorCursor);
            break;
        case Shape::none:
            unsetCursor();
    }
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    // The pointer is turned into client coordinates because the design's shapes are kept in them.
    const Point at = toClient(event->position().toPoint());
    pressed_ = shapeAt(at);
    // The button is recorded so that only a press made with the left button can later drag a
    // shape.
    leftPressed_ = event->button() == Qt::LeftButton;
    // A press on empty space goes to the base class and starts no action.
    if (pressed_ == Shape::none) return QWidget::mousePressEvent(event);
    const Rect r = rectOf(pressed_);
    // The point passed on is relative to the shape's top-left corner: a press at client (310, 205)
    // on a face at (300, 200) gives (10, 5).
    const Point inShape{at.x - r.left, at.y - r.top};
    Design& d = session_.design();
    session_.act([&] {
        switch (pressed_) {
            case Shape::face:
                d.trenchElevation().facePressed(inShape);
                break;
            case Shape::depthGrip:
                d.trenchElevation().depthGripPressed(inShape);
                break;
            case Shape::widthGrip:
                d.trenchElevation().widthGripPressed(inShape);
                break;
            case Shape::ringTop:
            case Shape::innerTop:
                d.ringElevation().topPressed(inShape);
                break;
            case Shape::ringGrip:
                d.ringElevation().gripPressed(inShape);
                break;
            case Shape::none:
                break;
        }
    });
    event->accept();
}

// While a button pressed on a shape is down, the moves go to that shape wherever the pointer
// is; without one, to the shape under the pointer (for its hint and cursor).
void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    const Point at = toClient(event->position().toPoint());
    // A drag needs three things: a press that landed on a shape, the left button still held, and
    // that press made with the left button.
    const bool dragging =
        pressed_ != Shape::none && (event->buttons() & Qt::LeftButton) && leftPressed_;
    // While any button is held after a press on a shape, the moves belong to that shape. After a
    // right-press on the face the shape is still the face, but dragging is false, so only its hint
    // is renewed.
    const Shape shape = pressed_ != Shape::none && event->buttons() ? pressed_ : shapeAt(at);
    // The cursor changes only while no button is held, so it keeps its look for the whole of a
    // drag.
    if (!(event->buttons())) updateCursor(shape);
    if (shape == Shape::none) return;
    const Rect r = rectOf(shape);
    const Point inShape{at.x - r.left, at.y - r.top};
    Design& d = session_.design();
    // Without a drag a move only renews the shape's hint, which is read when the tip shows:
    // nothing to recalculate or redraw, so the views are not made to re-read the design.
    if (!dragging) {
        if (shape == Shape::face) d.trenchElevation().faceMoved(inShape, false);
        if (shape == Shape::ringTop || shape == Shape::innerTop)
            d.ringElevation().topMoved(inShape, false);
        return;
    }
    // Moved or resized by hand, the drawing stands where the user has it.
    placedByUser_ = true;
    session_.act([&] {
        switch (shape) {
            case Shape::face:
                d.trenchElevation().faceMoved(inShape, dragging);
                break;
            case Shape::depthGrip:
                d.trenchElevation().depthGripMoved(inShape, dragging);
                break;
            case Shape::widthGrip:
                d.trenchElevation().widthGripMoved(inShape, dragging);
                break;
            case Shape::ringTop:
            case Shape::innerTop:
                d.ringElevation().topMoved(inShape, dragging);
                break;
            case Shape::ringGrip:
                d.ringElevation().gripMoved(inShape, dragging);
                break;
            case Shape::none:
                break;
        }
    });
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    const Shape released = pressed_;
    // The press is cleared only when every button is up; releasing one of two held buttons keeps
    // it.
    if (event->buttons() == Qt::NoButton) {
        pressed_ = Shape::none;
        leftPressed_ = false;
    }
    // The pressed shape gets its release whether or not the pointer is still over it, and
    // whichever button went up.
    if (released == Shape::none) return QWidget::mouseReleaseEvent(event);
    Design& d = session_.design();
    session_.act([&] {
        switch (released) {
            case Shape::face:
                d.trenchElevation().faceReleased();
                break;
            case Shape::depthGrip:
                d.trenchElevation().depthGripReleased();
                break;
            case Shape::widthGrip:
                d.trenchElevation().widthGripReleased();
                break;
            case Shape::ringTop:
            case Shape::innerTop:
                d.ringElevation().topReleased();
                break;
            case Shape::ringGrip:
                d.ringElevation().gripReleased();
                break;
            case Shape::none:
                break;
        }
    });
}

bool DrawingArea::event(QEvent* event) {
    // The hint is read when the tip is asked for. Only the face and the ring's tops carry one, so
    // the grips show no tip.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Shape shape = shapeAt(toClient(help->pos()));
        std::string hint;
        if (shape == Shape::face) hint = session_.design().trenchElevation().shapes().hint;
        if (shape == Shape::ringTop || shape == Shape::innerTop)
            hint = session_.design().ringElevation().shapes().hint;
        // With no hint, any shown tip is hidden. The event is handled here either way, so the base
        // class adds no tip of its own.
        if (hint.empty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), QString::fromStdString(hint), this);
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace varnholt

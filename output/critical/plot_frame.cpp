/*
 * Lays out a plot inside a page area and draws its frame. The constructor takes the font's line
 * height as the unit em and reserves margins around the plot rectangle, and yOf maps values onto
 * that rectangle. The paint template calls the private painters in order: vertical mark lines with
 * their labels, horizontal value lines at quarter heights, then the framed caption. niceCeiling
 * and roundTicks pick round axis tops and tick values for callers.
 */
#include "plot_frame.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace varnholt {

PlotFrame::PlotFrame(const QPainter& painter, const QRectF& area, double rightRoom)
    : em_(QFontMetricsF(painter.font()).height()) {
    // Four em at the left hold the value labels, 1.5 em above hold titles, and 2.5 em below hold
    // the mark labels (0.2 em down) and the caption (1.2 em down); the right margin is the
    // caller's.
    plot_ = area.adjusted(4 * em_, 1.5 * em_, -rightRoom * em_, -2.5 * em_);
}

double PlotFrame::yOf(double value, double top) const {
    // A value above top sits on the top edge and a negative one on the bottom: 3 with a top of 2
    // gives plot_.top().
    return plot_.bottom() - plot_.height() * std::clamp(value / top, 0.0, 1.0);
}

void PlotFrame::paintMarks(QPainter& painter, const std::vector<Mark>& marks) const {
    for (const Mark& mark : marks) {
        painter.setPen(QPen(Qt::lightGray, 0));
        painter.drawLine(QPointF(mark.x, plot_.top()), QPointF(mark.x, plot_.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(mark.x - 2 * em_, plot_.bottom() + 0.2 * em_, 4 * em_, em_),
                         Qt::AlignHCenter | Qt::AlignTop, mark.text);
    }
}

void PlotFrame::paintValueLine(QPainter& painter, int step) const {
    // Step 0 is the bottom edge, 4 the top, each a quarter of the height.
    const double y = plot_.bottom() - plot_.height() * step / 4;
    painter.setPen(QPen(Qt::lightGray, 0));
    painter.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
}

void PlotFrame::paintFrame(QPainter& painter, const QString& caption) const {
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(plot_);
    painter.drawText(QRectF(plot_.left(), plot_.bottom() + 1.2 * em_, plot_.width(), em_),
                     Qt::AlignHCenter, caption);
}

double niceCeiling(double value) {
    if (!(value > 0) || !std::isfinite(value)) return 1;
    // For 0.3: log10 is about -0.52, its floor -1, so step is 0.1; 1, 2 and 2.5 times fall short,
    // and 5 gives 0.5.
    const double step = std::pow(10, std::floor(std::log10(value)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * step >= value) return m * step;
    return 10 * step;
}

std::vector<double> roundTicks(double top) {
    std::vector<double> ticks{0};
    if (!(top > 0) || !std::isfinite(top)) return ticks;
    const double step = niceCeiling(top / 5);
    // Counted, not added up, so that the error of a binary fraction does not grow.
    for (int i = 1; i * step <= top * (1 + 1e-9); ++i) ticks.push_back(i * step);
    return ticks;
}

}  // namespace varnholt

#include "duration_plot.h"

#include <cmath>
#include <utility>

namespace varnholt {

DurationPlotFrame::DurationPlotFrame(const QPainter& painter, const QRectF& area, double rightRoom,
                                     std::vector<double> minutes)
    : PlotFrame(painter, area, rightRoom), minutes_(std::move(minutes)) {
    if (minutes_.empty()) minutes_ = {5, 2880};
    logMin_ = std::log10(minutes_.front());
    // One duration alone still spans some width.
    logMax_ = std::max(std::log10(minutes_.back()), logMin_ + 1);
}

double DurationPlotFrame::xOf(double minutes) const {
    return plot().left() + plot().width() * (std::log10(minutes) - logMin_) / (logMax_ - logMin_);
}

std::vector<PlotFrame::Mark> DurationPlotFrame::marks() const {
    std::vector<Mark> marks;
    // The days beyond two crowd each other on the log scale: a duration is written only where
    // its figure clears the last one written, and the last duration always is.
    const double room = 3.2 * em();
    double written = -1e9;
    for (std::size_t i = 0; i < minutes_.size(); ++i) {
        const double x = xOf(minutes_[i]);
        const bool last = i + 1 == minutes_.size();
        const bool clear = x - written >= room;
        if (last && !clear && !marks.empty()) {
            // The last makes room for itself: the one before it goes unwritten.
            for (auto m = marks.rbegin(); m != marks.rend(); ++m)
                if (!m->text.isEmpty()) {
                    if (x - m->x < room) m->text.clear();
                    break;
                }
        }
        marks.push_back({x, clear || last ? QString::number(minutes_[i]) : QString()});
        if (clear || last) written = x;
    }
    return marks;
}

}  // namespace varnholt

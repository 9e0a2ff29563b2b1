#pragma once

#include <vector>

#include "plot_frame.h"

namespace varnholt {

// The frame of a plot against storm duration: the durations of the storm table on a
// logarithmic axis along the bottom, each marked, those too close to the last one written
// left unwritten.
class DurationPlotFrame : public PlotFrame {
public:
    DurationPlotFrame(const QPainter& painter, const QRectF& area, double rightRoom,
                      std::vector<double> minutes);

    double xOf(double minutes) const;

    template <typename Label>
    void paint(QPainter& painter, Label label) const {
        PlotFrame::paint(painter, marks(), QStringLiteral("Storm duration (min, logarithmic)"),
                         label);
    }

private:
    std::vector<Mark> marks() const;

    std::vector<double> minutes_;  // rising
    double logMin_;
    double logMax_;
};

}  // namespace varnholt

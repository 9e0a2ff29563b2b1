// The plots' furniture without a painter: a second axis ticked at round values of its own, and
// labels put where no curve runs through them (the 100-year curve crossed "Storage provided").
#include <gtest/gtest.h>

#include "output/critical/label_placement.h"
#include "output/critical/plot_frame.h"

namespace varnholt {
namespace {

TEST(RoundTicks, RunFromZeroAtARoundStepToTheTop) {
    struct Case {
        double top;
        std::vector<double> ticks;
    };
    for (const Case& c : {Case{2.316, {0, 0.5, 1, 1.5, 2}},  // was 0.579 / 1.16 / 2.32
                          {10, {0, 2, 4, 6, 8, 10}},
                          {0.9, {0, 0.2, 0.4, 0.6, 0.8}},
                          {37, {0, 10, 20, 30}},
                          {1.25, {0, 0.25, 0.5, 0.75, 1, 1.25}},
                          {0, {0}},
                          {-1, {0}}}) {
        const std::vector<double> ticks = roundTicks(c.top);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.top;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12) << c.top;
    }
}

// A plot 400 wide: a curve rising from bottom left to top right through the middle.
TEST(ClearPlace, TakesTheFirstPlaceNoCurveCrossesAndKeepsOffWhatIsPlaced) {
    const std::vector<QPolygonF> rising = {QPolygonF({QPointF(0, 300), QPointF(400, 0)})};
    const QRectF rightAbove(300, 120, 90, 14), rightBelow(300, 136, 90, 14),
        leftAbove(10, 120, 90, 14), leftBelow(10, 136, 90, 14);
    // Right of the middle the curve runs above y 150: above the line is crossed, below is not.
    EXPECT_EQ(curvesThrough(rightAbove, rising), 0);
    const QRectF crossed(180, 140, 90, 14);
    EXPECT_EQ(curvesThrough(crossed, rising), 1);
    EXPECT_EQ(clearPlace({crossed, rightBelow, leftAbove}, rising), rightBelow);
    // Clear of the curve, but under the legend: the next place.
    EXPECT_EQ(clearPlace({leftAbove, leftBelow}, rising, {QRectF(0, 100, 200, 30)}), leftBelow);
    // Nowhere clear: the place the fewest curves cross.
    const std::vector<QPolygonF> three = {QPolygonF({QPointF(0, 127), QPointF(400, 127)}),
                                          QPolygonF({QPointF(0, 143), QPointF(400, 143)}),
                                          QPolygonF({QPointF(0, 144), QPointF(400, 144)})};
    EXPECT_EQ(clearPlace({rightBelow, rightAbove}, three), rightAbove);
    // A curve wholly inside a place crosses it too.
    EXPECT_EQ(
        curvesThrough(QRectF(0, 0, 100, 100), {QPolygonF({QPointF(10, 10), QPointF(20, 20)})}), 1);
}

}  // namespace
}  // namespace varnholt

/*
 * Picks a label's place among candidate boxes by counting the polylines that pass through each. A
 * polyline crosses a box when any of its segments has an end inside it or cuts one of its edges. A
 * box that meets one already taken scores worse than any box that no taken one meets.
 */
#include "label_placement.h"

#include <QLineF>
#include <algorithm>

namespace varnholt {

namespace {

bool segmentCrosses(const QLineF& segment, const QRectF& box) {
    // An end inside catches a segment lying wholly within the box, which meets no edge.
    if (box.contains(segment.p1()) || box.contains(segment.p2())) return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
        return segment.intersects(edge) == QLineF::BoundedIntersection;
    });
}

bool crosses(const QPolygonF& curve, const QRectF& box) {
    // A single point counts only when it is inside; an empty polygon never crosses.
    if (curve.size() == 1) return box.contains(curve.front());
    for (qsizetype i = 1; i < curve.size(); ++i)
        if (segmentCrosses(QLineF(curve[i - 1], curve[i]), box)) return true;
    return false;
}

}  // namespace

int curvesThrough(const QRectF& box, const std::vector<QPolygonF>& curves) {
    return int(std::count_if(curves.begin(), curves.end(),
                             [&](const QPolygonF& c) { return crosses(c, box); }));
}

QRectF clearPlace(const std::vector<QRectF>& places, const std::vector<QPolygonF>& curves,
                  const std::vector<QRectF>& taken) {
    // With no candidates an empty rectangle comes back.
    if (places.empty()) return {};
    const QRectF* best = nullptr;
    int fewest = 0;
    for (const QRectF& place : places) {
        const bool overlaps = std::any_of(taken.begin(), taken.end(),
                                          [&](const QRectF& t) { return t.intersects(place); });
        // A place over another label counts as crossed by every curve and one more.
        const int through = overlaps ? int(curves.size()) + 1 : curvesThrough(place, curves);
        // The first place no curve crosses wins at once; otherwise the strict comparison keeps the
        // earliest of those with the fewest crossings, so with three curves an overlapping place
        // scores 4 and loses to any other.
        if (through == 0) return place;
        if (!best || through < fewest) {
            best = &place;
            fewest = through;
        }
    }
    return *best;
}

}  // namespace varnholt

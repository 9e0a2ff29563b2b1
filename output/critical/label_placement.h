#pragma once

#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace varnholt {

// Where a plot's label goes: the first of the places offered, in the caller's order of
// preference, that no curve crosses and that lies clear of what is already placed; failing
// that, the place the fewest curves cross.
QRectF clearPlace(const std::vector<QRectF>& places, const std::vector<QPolygonF>& curves,
                  const std::vector<QRectF>& taken = {});

// How many of the curves pass through `box`.
int curvesThrough(const QRectF& box, const std::vector<QPolygonF>& curves);

}  // namespace varnholt

#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QVector3D>
#include <vector>

#include "camera.h"
#include "node.h"

namespace varnholt::scene {

// The eight corners of the box that bounds a node's own shape, in world coordinates; none for
// a group or an empty mesh. A turned node's box turns with it.
std::vector<QVector3D> boundingCorners(const Node& node);

// Moves the camera along its line of sight, target and direction kept, to the nearest distance
// at which every point shows inside the view less `border` (pixels at each edge). The scene
// scale must be positive. Returns false, leaving the camera alone, when there is nothing to
// fit or no view to fit it in.
bool fitToView(Camera& camera, const std::vector<QVector3D>& points, QSizeF pixels,
               double dotsPerInch, QMarginsF border);

// When a view fits itself to its model: when asked to (the first model it can show, a project
// opened), and whenever the model's size has changed by more than a quarter since the last
// fit, so that a trench lengthened from 4 to 12 m does not run off the pane nor a small tank
// shrink to a speck. A view the user has orbited, panned or zoomed since the last fit is theirs:
// it stands until the next fit, asked for or made.
class FitRule {
public:
    static constexpr double kSizeChange = 0.25;

    void ask() { asked_ = true; }
    void userMoved() { moved_ = true; }
    // A fit was made with the model at `size`.
    void fitted(double size);
    // Whether a model now of `size` (any measure that grows with it; 0 for none) wants a fit.
    bool wants(double size) const;

private:
    bool asked_ = true;
    bool moved_ = false;
    double fittedSize_ = 0;
};

}  // namespace varnholt::scene

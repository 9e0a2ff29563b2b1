#pragma once

namespace varnholt::scene {

// With VARNHOLT_STARTUP_TRACE set in the environment, writes one line to standard error: the
// milliseconds since the first mark, those since the mark before, the peak memory so far and
// `step`, the step of the start just done. Without it, does nothing that costs.
void startupMark(const char* step);

}  // namespace varnholt::scene

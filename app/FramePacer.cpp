#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace busgame {

std::vector<FramePacer::Step> FramePacer::steps(double wall_elapsed) {
    if (mode_ == Mode::Fixed) return {{kFrame, kFrame}};
    if (!std::isfinite(wall_elapsed) || wall_elapsed < 0) wall_elapsed = 0;
    if (first_) {
        first_ = false;
        wall_elapsed = kFrame;
    }
    const double taken = std::min(wall_elapsed, kMaxFrameTime);
    if (mode_ == Mode::RealTime) return {{taken, wall_elapsed}};
    // A frame a hair early still counts a whole step, so that 60 frames a second run one step each.
    owed_ += taken;
    const int count = static_cast<int>(std::floor(owed_ / kFrame + 1e-3));
    owed_ -= count * kFrame;
    return std::vector<Step>(static_cast<std::size_t>(count), Step{kFrame, kFrame});
}

} // namespace busgame

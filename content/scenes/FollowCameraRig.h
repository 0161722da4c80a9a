#pragma once
// The follow-camera rig of a level, built in the active scene: the pivot
// "FollowCamera" with its SmoothFollow, the child "AnchorPoint" and under it
// "MainCamera" with the rendering camera, and the views the level switches
// between, tuned for a 12 m city bus whose root sits on the ground at the
// middle of the body.

#include <memory>

#include "engine/core/Math.h"

class SmoothFollow;
class SmoothFollowData;

namespace content {

SmoothFollow* build_follow_camera();

// The driver's-seat view "FristCamera" with its eye at `eye` in the bus's
// frame (x right, y up, z forward from the root): a bus's own version of it
// goes into its OverrideTavoCamera.
std::shared_ptr<SmoothFollowData> driver_seat_view(const engine::Vector3& eye);

} // namespace content

#pragma once
// The follow-camera rig of a level, built in the active scene: the pivot
// "FollowCamera" with its SmoothFollow, the child "AnchorPoint" and under it
// "MainCamera" with the rendering camera, and the views the level switches
// between, tuned for a 12 m city bus whose root sits on the ground at the
// middle of the body.

class SmoothFollow;

namespace content {

SmoothFollow* build_follow_camera();

} // namespace content

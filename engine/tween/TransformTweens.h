#pragma once
// Tweens of a transform's position, scale and rotation. Each has the transform
// as its target: it stops silently when the transform's object is destroyed,
// and tween::kill(transform) stops it. A null transform logs an error and
// gives an inactive handle.

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// World position.
Tween move(Transform* transform, Vector3 end, float duration);
Tween move_x(Transform* transform, float end, float duration);
Tween move_y(Transform* transform, float end, float duration);
Tween move_z(Transform* transform, float end, float duration);
// Local position (one axis: the other two keep whatever value they have).
Tween local_move(Transform* transform, Vector3 end, float duration);
Tween local_move_x(Transform* transform, float end, float duration);
Tween local_move_y(Transform* transform, float end, float duration);
Tween local_move_z(Transform* transform, float end, float duration);
// Local scale.
Tween scale(Transform* transform, Vector3 end, float duration);

// World or local rotation to (or, for the axis-add modes, by) Euler angles in
// degrees. The tween keeps its own start and end angles and writes the angles
// reached each step; it reads the transform's rotation only once, when it
// starts moving. Relative Fast and FastBeyond360 tweens add `euler` to the
// start angles as given.
Tween rotate(Transform* transform, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween local_rotate(Transform* transform, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

// Shakes the local position around where it is when the shake starts moving:
// `vibrato` moves per second, each to at most `strength` away (fading to 0
// over the shake), each turning from the opposite of the last by up to
// `randomness` degrees (0..180); `snapping` rounds the position to whole
// numbers. It ends on its start position. Drawn from the engine's random
// source when made; linear ease unless set otherwise.
Tween shake_position(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                     float randomness = 90.0f, bool snapping = false);

} // namespace engine::tween

/*
 * Builds tweens that move, scale, rotate or shake a Transform. Moves and scales are value tweens
 * made by to() from a getter and a setter; rotations and shakes have their own cores, which read
 * the start from the transform in startup and write a new pose from it in apply. Without a
 * transform the public functions log an error and answer an empty Tween. The lambdas and cores
 * hold a bare pointer that does not own the transform, which is also set as the tween's target.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

namespace {

bool check(Transform* transform, const char* what) {
    if (transform) return true;
    log_error(std::string("A ") + what + " tween needs a transform");
    return false;
}

Tween with_target(Tween tween, Transform* transform) {
    tween.set_target(transform);
    return tween;
}

Tween axis_move(Transform* t, int axis, float end, float duration, bool local) {
    if (!check(t, local ? "local move" : "move")) return {};
    auto get = [t, axis, local] { return (local ? t->local_position() : t->position())[axis]; };
    // Reads the whole vector afresh and replaces one component, so tweens on different axes of one
    // transform can run side by side.
    auto set = [t, axis, local](float v) {
        Vector3 p = local ? t->local_position() : t->position();
        p[axis] = v;
        if (local) t->set_local_position(p);
        else t->set_position(p);
    };
    return with_target(to<float>(get, set, end, duration), t);
}

// Rotation to Euler angles (Fast, FastBeyond360) or by them (the axis-add modes).
class RotationCore final : public detail::ValueCoreBase {
public:
    Transform* transform = nullptr;  // also the target: never used once destroyed
    bool local = false;
    RotateMode mode = RotateMode::Fast;
    Vector3 euler{0, 0, 0};

protected:
    void startup() override {
        if (mode == RotateMode::Fast || mode == RotateMode::FastBeyond360) {
            start_euler_ = local ? transform->local_euler_angles() : transform->euler_angles();
            Vector3 end = relative ? start_euler_ + euler : euler;
            change_ = end - start_euler_;
            // With FastBeyond360 or a relative turn the plain difference stands, so 0 to 720 is
            // two full turns. Absolute Fast takes math::delta_angle for each axis instead; from
            // 350 to 10 the plain difference would be -340.
            if (mode == RotateMode::Fast && !relative)
                for (int i = 0; i < 3; ++i) change_[i] = math::delta_angle(start_euler_[i], end[i]);
        } else {
            start_rotation_ = local ? transform->local_rotation() : transform->rotation();
            change_ = euler;
        }
    }

    void apply(double k) override {
        const float f = static_cast<float>(k);
        if (mode == RotateMode::Fast || mode == RotateMode::FastBeyond360) {
            // Worked out from the stored start each time, so rounding errors do not pile up over
            // the steps, and a k above 1 carries on past the end.
            Vector3 angles = start_euler_ + change_ * f;
            if (local) transform->set_local_euler_angles(angles);
            else transform->set_euler_angles(angles);
            return;
        }
        // The angles are scaled before the quaternion is built, so a turn of 720 is gone through
        // in full; blending between two end rotations would lose the whole turns.
        Quaternion by = math::euler(change_ * f);
        Quaternion q;
        if (mode == RotateMode::LocalAxisAdd) {
            // Multiplying on the right turns about the object's own axes; on the left, about the
            // axes of the frame the start rotation is given in.
            q = start_rotation_ * by;
        } else if (!local || !transform->parent()) {
            q = by * start_rotation_;
        } else {
            // About the world's axes, seen from the parent's frame as it is now.
            Quaternion parent = transform->parent()->rotation();
            // The world rotation is parent * q and is to equal by * parent * start_rotation_;
            // solving for q gives this product.
            q = math::inverse(parent) * by * parent * start_rotation_;
        }
        if (local) transform->set_local_rotation(q);
        else transform->set_rotation(q);
    }

private:
    Vector3 start_euler_{0, 0, 0};
    Vector3 change_{0, 0, 0};
    Quaternion start_rotation_{1, 0, 0, 0};
};

Tween make_rotation(Transform* t, Vector3 euler, float duration, RotateMode mode, bool local) {
    if (!check(t, local ? "local rotation" : "rotation")) return {};
    TweenManager& m = Engine::current().service<TweenManager>();
    auto core = std::make_shared<RotationCore>();
    core->transform = t;
    core->local = local;
    core->mode = mode;
    core->euler = euler;
    core->duration = duration > 0 ? duration : 0.0;
    core->ease = m.default_ease();
    m.add(core);
    return with_target(Tween(core), t);
}

// A path of offsets from the start position, walked at an even pace.
class ShakeCore final : public detail::ValueCoreBase {
public:
    Transform* transform = nullptr;
    std::vector<Vector3> offsets;  // first and last are zero
    bool snapping = false;

protected:
    void startup() override { start_ = transform->local_position(); }

    void apply(double k) override {
        // Keeps the fractional part, so k = 1 lands on the first offset, which is zero like the
        // last, and k = 1.3 is at the same point of the path as 0.3.
        double f = k < 0 ? 0.0 : k - std::floor(k);
        // Needs at least two offsets, or the count would be 0 or wrap round; shake_position pushes
        // a zero at both ends.
        const std::size_t segments = offsets.size() - 1;
        double along = f * static_cast<double>(segments);
        // With 5 offsets there are 4 segments: f = 0.6 gives along = 2.4, so i = 2 and s = 0.4.
        // min keeps i + 1 inside the offsets should rounding bring along up to the segment count.
        std::size_t i = std::min(static_cast<std::size_t>(along), segments - 1);
        float s = static_cast<float>(along - static_cast<double>(i));
        Vector3 p = start_ + offsets[i] + (offsets[i + 1] - offsets[i]) * s;
        // Rounds the position, not the offset, so a start at 0.4 shows as 0 even where the offset
        // is zero.
        if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        transform->set_local_position(p);
    }

private:
    Vector3 start_{0, 0, 0};
};

} // namespace

Tween move(Transform* t, Vector3 end, float duration) {
    if (!check(t, "move")) return {};
    return with_target(
        to<Vector3>([t] { return t->position(); }, [t](Vector3 p) { t->set_position(p); }, end, duration), t);
}

Tween move_x(Transform* t, float end, float duration) { return axis_move(t, 0, end, duration, false); }
Tween move_y(Transform* t, float end, float duration) { return axis_move(t, 1, end, duration, false); }
Tween move_z(Transform* t, float end, float duration) { return axis_move(t, 2, end, duration, false); }

Tween local_move(Transform* t, Vector3 end, float duration) {
    if (!check(t, "local move")) return {};
    return with_target(to<Vector3>([t] { return t->local_position(); },
                                   [t](Vector3 p) { t->set_local_position(p); }, end, duration),
                       t);
}

Tween local_move_x(Transform* t, float end, float duration) { return axis_move(t, 0, end, duration, true); }
Tween local_move_y(Transform* t, float end, float duration) { return axis_move(t, 1, end, duration, true); }
Tween local_move_z(Transform* t, float end, float duration) { return axis_move(t, 2, end, duration, true); }

Tween scale(Transform* t, Vector3 end, float duration) {
    if (!check(t, "scale")) return {};
    return with_target(
        to<Vector3>([t] { return t->local_scale(); }, [t](Vector3 s) { t->set_local_scale(s); }, end, duration), t);
}

Tween rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return make_rotation(t, euler, duration, mode, false);
}

Tween local_rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return make_rotation(t, euler, duration, mode, true);
}

// The whole path is drawn here from the engine's Random, not while playing, so loops repeat the
// same path and each shake moves the generator on for its later users.
Tween shake_position(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping) {
    if (!check(t, "shake")) return {};
    Engine& engine = Engine::current();
    Random& random = engine.random();
    randomness = math::clamp(randomness, 0.0f, 180.0f);
    // vibrato counts moves per second: 10 over 0.25 s is 2.5, rounded to 3. A zero or negative
    // product still gives 1, a path of two zero offsets without motion.
    const int moves = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));

    auto core = std::make_shared<ShakeCore>();
    core->transform = t;
    core->snapping = snapping;
    core->offsets.reserve(static_cast<std::size_t>(moves) + 1);
    core->offsets.push_back({0, 0, 0});
    Vector3 direction = random.on_unit_sphere();
    for (int i = 1; i < moves; ++i) {
        if (i > 1) {
            // Turn away from the opposite of the last direction by up to `randomness` degrees.
            Vector3 back = -direction;
            // Crossing with a random vector gives a random axis at right angles to back. Parallel
            // vectors have a zero cross product and so no axis, hence the two fallbacks.
            Vector3 axis = math::normalized(glm::cross(back, random.on_unit_sphere()));
            if (axis == Vector3{0, 0, 0}) axis = math::normalized(glm::cross(back, math::kUp));
            if (axis == Vector3{0, 0, 0}) axis = math::kRight;
            // With randomness 0 the direction is exactly reversed each time, a shake along one
            // line.
            direction = math::rotate(math::angle_axis(random.range(-randomness, randomness), axis), back);
        }
        // Falls in equal steps towards the closing zero: strength 1 and 5 moves give 0.8, 0.6, 0.4
        // and 0.2.
        float reach = strength * (1.0f - static_cast<float>(i) / static_cast<float>(moves));
        core->offsets.push_back(direction * reach);
    }
    core->offsets.push_back({0, 0, 0});
    core->duration = duration > 0 ? duration : 0.0;
    // The fall-off is already in the offsets, so the manager's default ease is not taken here as
    // it is for rotations.
    core->ease = Ease::Linear;
    engine.service<TweenManager>().add(core);
    return with_target(Tween(core), t);
}

} // namespace engine::tween

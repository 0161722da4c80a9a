/*
 * Implements scalar, vector, colour and quaternion helpers as free functions that keep no state;
 * smooth_damp alone carries a value between calls, in the caller's velocity. The angle functions
 * build on repeat, which folds any difference into one turn before the shorter way round is
 * chosen. The rotation builders rest on normalized and fall back to the identity when a direction
 * is too short to use.
 */
#include "engine/core/Math.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

namespace engine::math {

float move_towards(float current, float target, float max_delta) {
    // Landing exactly on the target stops the value from overshooting and swinging about it: from
    // 9 towards 10 by 3 gives 10, from 0 gives 3. A negative max_delta never passes this test and
    // moves the value away.
    if (std::fabs(target - current) <= max_delta) return target;
    return current + sign(target - current) * max_delta;
}

float repeat(float t, float length) {
    if (length == 0) return 0;
    // floor, unlike a truncating remainder, also wraps negatives upwards: repeat(-30, 360) is -30
    // + 360 = 330. The clamp catches results that rounding pushes just outside the range.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float ping_pong(float t, float length) {
    // The doubled period holds one rise and one fall: with length 5, both t = 3 and t = 7 give 3.
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float delta_angle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }

float move_towards_angle(float current, float target, float max_delta) {
    float d = delta_angle(current, target);
    if (-max_delta < d && d < max_delta) return target;
    // Aiming at current + d instead of target keeps to the shorter way: from 350 towards 10 by 5
    // this heads for 370 and returns 355.
    return move_towards(current, current + d, max_delta);
}

float smooth_damp(float current, float target, float& velocity, float smooth_time, float max_speed, float dt) {
    // The lower bound keeps the division for omega finite when smooth_time is zero or negative.
    smooth_time = std::max(0.0001f, smooth_time);
    float omega = 2.0f / smooth_time;
    float x = omega * dt;
    // A polynomial approximation of exp(-x), the decay of a critically damped spring over this
    // step.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original_to = target;
    float max_change = max_speed * smooth_time;
    // Speed is limited by shortening the distance the spring sees; target is then moved to match,
    // so the real goal has to be kept in original_to.
    change = clamp(change, -max_change, max_change);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step passed the real goal. Going from 0 to 10, an output of 10.2 makes both
    // sides true, so the value snaps to 10 and the velocity becomes 0.
    if ((original_to - current > 0.0f) == (output > original_to)) {
        output = original_to;
        velocity = dt > 0 ? (output - original_to) / dt : 0.0f;
    }
    return output;
}

bool approximately(float a, float b) {
    // The tolerance grows with the larger operand. The tiny second term keeps two zeros equal,
    // since the strict comparison would fail against a tolerance of 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

float round_half_even(float v) { return std::nearbyint(v); }  // default rounding mode is to-nearest-even
int round_to_int(float v) { return static_cast<int>(round_half_even(v)); }

float normalize_angle(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 when the turn is added; this brings it
    // back to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vector2 lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * clamp01(t); }
Vector3 lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * clamp01(t); }
Vector3 lerp_unclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Color lerp(const Color& a, const Color& b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vector3 move_towards(const Vector3& current, const Vector3& target, float max_delta) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // The zero test matters when max_delta is negative: equal points would otherwise reach the
    // division by len.
    if (len <= max_delta || len == 0.0f) return target;
    return current + d / len * max_delta;
}

Vector2 move_towards(const Vector2& current, const Vector2& target, float max_delta) {
    Vector2 d = target - current;
    float len = glm::length(d);
    if (len <= max_delta || len == 0.0f) return target;
    return current + d / len * max_delta;
}

float distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
float distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }
float magnitude(const Vector3& v) { return glm::length(v); }
float sqr_magnitude(const Vector3& v) { return glm::dot(v, v); }
float magnitude(const Vector2& v) { return glm::length(v); }

Vector3 normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0);
}
Vector2 normalized(const Vector2& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector2(0);
}

float angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
    float d = clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * kRad2Deg;
}

float angle(const Vector2& from, const Vector2& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    float d = clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * kRad2Deg;
}

float signed_angle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = angle(from, to);
    Vector3 c = glm::cross(from, to);
    // The cross product shows on which side of the axis the turn lies: from kForward to kRight
    // about kUp is +90. Opposite vectors have a zero cross product and give +180.
    return glm::dot(axis, c) < 0 ? -a : a;
}

Vector3 project_on_plane(const Vector3& v, const Vector3& normal) {
    float sq = glm::dot(normal, normal);
    // Dividing by the squared length lets normal have any length; a zero normal defines no plane,
    // so v comes back unchanged.
    if (sq < kEpsilon) return v;
    return v - normal * (glm::dot(v, normal) / sq);
}

Vector3 clamp_magnitude(const Vector3& v, float max_length) {
    float len = glm::length(v);
    return len > max_length && len > 0 ? v / len * max_length : v;
}

Vector3 scale(const Vector3& a, const Vector3& b) { return a * b; }

Vector3 smooth_damp(const Vector3& current, const Vector3& target, Vector3& velocity, float smooth_time,
                    float max_speed, float dt) {
    // Each axis is damped on its own, so max_speed limits each component, not the length of the
    // combined velocity.
    return {smooth_damp(current.x, target.x, velocity.x, smooth_time, max_speed, dt),
            smooth_damp(current.y, target.y, velocity.y, smooth_time, max_speed, dt),
            smooth_damp(current.z, target.z, velocity.z, smooth_time, max_speed, dt)};
}

Quaternion angle_axis(float degrees, const Vector3& axis) {
    Vector3 n = normalized(axis);
    if (n == Vector3(0)) return kIdentity;
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quaternion euler(float x, float y, float z) {
    // The rightmost factor acts first. euler_angles takes the matrix apart on the basis of this
    // order, so the two must change together.
    return angle_axis(y, kUp) * angle_axis(x, kRight) * angle_axis(z, kForward);
}
Quaternion euler(const Vector3& d) { return euler(d.x, d.y, d.z); }

Vector3 euler_angles(const Quaternion& q_in) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q_in));  // m[column][row]
    // For this rotation order the element equals -sin(x), which is why the pitch is the arcsine of
    // its negation.
    float m12 = m[2][1];
    float x = std::asin(clamp(-m12, -1.0f, 1.0f));
    float y, z;
    if (std::fabs(m12) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // At a pitch near +90 or -90, yaw and roll turn about the same line and cannot be told
        // apart, so the roll is set to 0 and the yaw takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto tidy = [](float radians) {
        float d = normalize_angle(radians * kRad2Deg);
        // Rounding noise around zero would otherwise read as nearly a full turn, such as 359.99999
        // for -0.00001.
        if (d > 359.9999f || std::fabs(d) < 1e-4f) d = 0.0f;
        return d;
    };
    return {tidy(x), tidy(y), tidy(z)};
}

Quaternion look_rotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = normalized(forward);
    if (f == Vector3(0)) return kIdentity;
    Vector3 r = glm::cross(up, f);
    // When forward is parallel to up, or up is zero, there is no right axis to build, so the
    // shortest turn from kForward is used and up is ignored.
    if (glm::length(r) < 1e-6f) return from_to_rotation(kForward, f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quaternion from_to_rotation(const Vector3& from, const Vector3& to) {
    Vector3 a = normalized(from), b = normalized(to);
    if (a == Vector3(0) || b == Vector3(0)) return kIdentity;
    // glm::rotation expects unit vectors, hence the normalising above.
    return glm::rotation(a, b);
}

Quaternion inverse(const Quaternion& q) { return glm::inverse(q); }

Quaternion lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative makes the blend
    // take the shorter arc.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    Quaternion r(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t);
    return glm::normalize(r);
}

Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, clamp01(t)));
}

float angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Nearly equal rotations, up to about 0.16 degrees apart, count as exactly 0. rotate_towards
    // tests for that 0 before it divides by the angle.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion rotate_towards(const Quaternion& from, const Quaternion& to, float max_degrees) {
    float a = angle(from, to);
    if (a == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is one third. A negative limit is clamped to 0 in
    // slerp and leaves the rotation at from.
    return slerp(from, to, std::min(1.0f, max_degrees / a));
}

Vector3 rotate(const Quaternion& q, const Vector3& v) { return q * v; }

bool is_finite(float v) { return std::isfinite(v); }
bool is_finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace engine::math

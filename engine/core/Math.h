#pragma once
// Vectors, quaternions, colours and the scalar helpers the game uses.
//
// Conventions (fixed once for the whole game and its content):
//  - y is up, z is forward, x is right; a left-handed frame, angles in degrees.
//  - Euler angles apply roll about z first, then pitch about x, then yaw about y:
//    q = yaw(y) * pitch(x) * roll(z). A pitch of +90 turns forward into down.
//  - Euler angles read back from a rotation are normalised to [0, 360).

#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    friend bool operator==(const Color&, const Color&) = default;
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

namespace math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
constexpr float kEpsilon = 1.17549435e-38f;

inline const Vector3 kForward{0, 0, 1};
inline const Vector3 kBack{0, 0, -1};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kDown{0, -1, 0};
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kLeft{-1, 0, 0};
inline const Quaternion kIdentity{1, 0, 0, 0};

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float inverse_lerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
float move_towards(float current, float target, float max_delta);
// Wraps t into [0, length).
float repeat(float t, float length);
float ping_pong(float t, float length);
// The shortest difference between two angles, in (-180, 180].
float delta_angle(float current, float target);
float lerp_angle(float a, float b, float t);
float move_towards_angle(float current, float target, float max_delta);
float smooth_damp(float current, float target, float& velocity, float smooth_time, float max_speed, float dt);
bool approximately(float a, float b);
// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float round_half_even(float v);
int round_to_int(float v);
inline float sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// Normalises an angle in degrees to [0, 360).
float normalize_angle(float degrees);

Vector2 lerp(const Vector2& a, const Vector2& b, float t);
Vector3 lerp(const Vector3& a, const Vector3& b, float t);
Vector3 lerp_unclamped(const Vector3& a, const Vector3& b, float t);
Color lerp(const Color& a, const Color& b, float t);
Vector3 move_towards(const Vector3& current, const Vector3& target, float max_delta);
Vector2 move_towards(const Vector2& current, const Vector2& target, float max_delta);
float distance(const Vector3& a, const Vector3& b);
float distance(const Vector2& a, const Vector2& b);
float magnitude(const Vector3& v);
float sqr_magnitude(const Vector3& v);
float magnitude(const Vector2& v);
// The unit vector, or zero for a (near) zero vector.
Vector3 normalized(const Vector3& v);
Vector2 normalized(const Vector2& v);
// Unsigned angle between two vectors, in degrees [0, 180].
float angle(const Vector3& from, const Vector3& to);
float angle(const Vector2& from, const Vector2& to);
float signed_angle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 project_on_plane(const Vector3& v, const Vector3& normal);
Vector3 clamp_magnitude(const Vector3& v, float max_length);
Vector3 scale(const Vector3& a, const Vector3& b);
Vector3 smooth_damp(const Vector3& current, const Vector3& target, Vector3& velocity, float smooth_time,
                    float max_speed, float dt);

// Rotation from Euler angles in degrees (roll z, then pitch x, then yaw y).
Quaternion euler(float x, float y, float z);
Quaternion euler(const Vector3& degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vector3 euler_angles(const Quaternion& q);
Quaternion angle_axis(float degrees, const Vector3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quaternion look_rotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion from_to_rotation(const Vector3& from, const Vector3& to);
Quaternion inverse(const Quaternion& q);
// Component-wise blend along the shorter arc, normalised; t clamped.
Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion rotate_towards(const Quaternion& from, const Quaternion& to, float max_degrees);
// Angle in degrees between two rotations.
float angle(const Quaternion& a, const Quaternion& b);
Vector3 rotate(const Quaternion& q, const Vector3& v);

bool is_finite(float v);
bool is_finite(const Vector3& v);

} // namespace math
} // namespace engine

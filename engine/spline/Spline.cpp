/*
 * Keeps an ordered list of control points and turns it into a chain of segments measured by
 * length, so that a parameter of 0..1 or a distance can be mapped to a position or a direction.
 * Edits to the list set dirty_, and measuring calls go through ensure, which rebuilds segments_
 * and length_ when that flag is set. Evaluation runs from tf to a distance, then to a segment and
 * a fraction of it, and the segment does the curve mathematics. Writing a point's handles directly
 * does not set the flag, so set_dirty must follow.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_CLASS(Spline, Behaviour, "Spline") {}

float Spline::controlPointGizmoSize = 1.0f;

// The copy starts dirty, so its first query replaces the copied segments and length through
// recompute.
Spline::Spline(const Spline& other)
    : Behaviour(other), interpolation(other.interpolation), closed(other.closed), points_(other.points_), segments_(other.segments_),
      length_(other.length_), dirty_(true) {}

SplineControlPoint* Spline::add_control_point(const Vector3& local_position) {
    return insert_control_point(control_point_count(), local_position);
}

// An index out of range is clamped: -5 inserts at the front, 99 appends. The new point has zero
// handles, so in Bezier mode it joins its neighbours without smoothing until auto_tangents or the
// caller sets them.
SplineControlPoint* Spline::insert_control_point(int index, const Vector3& local_position) {
    index = std::clamp(index, 0, control_point_count());
    GameObject* go = GameObject::create("ControlPoint", transform());
    // The new object is a child of the spline's transform, so its local position is already in the
    // spline's space.
    go->transform()->set_local_position(local_position);
    auto* point = go->add_component<SplineControlPoint>();
    point->spline_ = this;
    points_.insert(points_.begin() + index, Ref<SplineControlPoint>(point));
    renumber();
    dirty_ = true;
    return point;
}

void Spline::remove_control_point(int index) {
    if (index < 0 || index >= control_point_count()) return;
    if (SplineControlPoint* point = points_[static_cast<std::size_t>(index)].get()) {
        // The point is detached before its object is destroyed, so anyone still holding it sees no
        // spline and index -1.
        point->spline_.reset();
        point->index_ = -1;
        destroy(point->game_object());
    }
    points_.erase(points_.begin() + index);
    renumber();
    dirty_ = true;
}

// Makes each point's index_ match its place in points_ and its spline_ refer here. remove_dead has
// to come first, because the loop dereferences the entries without a test.
void Spline::renumber() {
    remove_dead(points_);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        points_[i]->index_ = static_cast<int>(i);
        points_[i]->spline_ = this;
    }
}

SplineControlPoint* Spline::control_point(int index) const {
    if (index < 0 || index >= control_point_count()) return nullptr;
    return points_[static_cast<std::size_t>(index)].get();
}

std::vector<SplineControlPoint*> Spline::control_points() const {
    std::vector<SplineControlPoint*> out;
    out.reserve(points_.size());
    for (const auto& p : points_)
        if (p) out.push_back(p.get());
    return out;
}

void Spline::auto_tangents() {
    const int n = control_point_count();
    for (int i = 0; i < n; ++i) {
        SplineControlPoint* p = control_point(i);
        if (!p) continue;
        // At either end the missing neighbour is the point itself, so that side's distance, and
        // with it the handle, is zero.
        const Vector3 prev = control_point(std::max(i - 1, 0))->local_position();
        const Vector3 next = control_point(std::min(i + 1, n - 1))->local_position();
        const Vector3 here = p->local_position();
        const Vector3 chord = (next - prev) * 0.5f;
        const float to_prev = glm::length(here - prev), to_next = glm::length(next - here);
        const float l = glm::length(chord);
        // Neighbours at the same place give no direction; both handles then become zero instead of
        // dividing by zero.
        const Vector3 dir = l > 1e-6f ? chord / l : Vector3(0, 0, 0);
        // For points at x = 0, 3 and 9 the middle one gets handles of -1 and +2: a third of 3 back
        // and a third of 6 forward.
        p->inTangent = -dir * (to_prev / 3.0f);
        p->outTangent = dir * (to_next / 3.0f);
    }
    dirty_ = true;
}

// Rebuilds the segments from the points' present positions. Fewer than two points leave no
// segments and a length of 0.
void Spline::recompute() {
    renumber();
    segments_.clear();
    length_ = 0;
    const int n = control_point_count();
    for (int i = 0; i + 1 < n; ++i) {
        const SplineControlPoint* a = control_point(i);
        const SplineControlPoint* b = control_point(i + 1);
        const Vector3 pa = a->local_position(), pb = b->local_position();
        // Handles are offsets, so they are added to their own end point. length_ is still the sum
        // of the earlier segments here, which makes it the start distance: lengths 10 and 15 start
        // at 0 and 10 and total 25.
        segments_.emplace_back(i, pa, pa + a->outTangent, pb + b->inTangent, pb, interpolation, length_);
        length_ += segments_.back().length();
    }
    dirty_ = false;
}

// Lets const queries refresh the cached segments; a clean spline costs one test.
void Spline::ensure() const {
    if (dirty_) const_cast<Spline*>(this)->recompute();
}

float Spline::length() const {
    ensure();
    return length_;
}

int Spline::segment_count() const {
    ensure();
    return static_cast<int>(segments_.size());
}

// The pointer refers into segments_, so it must not be kept past the next recompute.
const SplineSegment* Spline::segment(int index) const {
    ensure();
    if (index < 0 || index >= static_cast<int>(segments_.size())) return nullptr;
    return &segments_[static_cast<std::size_t>(index)];
}

const SplineSegment* Spline::segment_at_distance(float distance, float* local_distance) const {
    ensure();
    if (segments_.empty()) {
        if (local_distance) *local_distance = 0;
        return nullptr;
    }
    distance = std::clamp(distance, 0.0f, length_);
    // The last segment starting at or before the distance (segments are in order).
    auto it = std::upper_bound(segments_.begin(), segments_.end(), distance,
                               [](float d, const SplineSegment& s) { return d < s.start_distance(); });
    // upper_bound finds the first segment starting beyond the distance, and the one before it
    // holds the distance. With starts 0, 10 and 25, a distance of 12 stops at 25 and steps back to
    // 10, leaving 2 inside. A distance exactly on a joint belongs to the later segment.
    const SplineSegment* seg = it == segments_.begin() ? &segments_.front() : &*(it - 1);
    if (local_distance) *local_distance = std::clamp(distance - seg->start_distance(), 0.0f, seg->length());
    return seg;
}

const SplineSegment* Spline::segment_at(float tf, float* local_f) const {
    float d = 0;
    const SplineSegment* seg = segment_at_distance(tf_to_distance(tf), &d);
    // With segments of 10 and 30, tf 0.5 is distance 20, which is 10 into the second, so local_f
    // is 1/3. A zero-length segment gives 0.
    if (local_f) *local_f = seg && seg->length() > 0 ? d / seg->length() : 0;
    return seg;
}

float Spline::distance_to_tf(float distance) const {
    const float l = length();
    return l > 0 ? std::clamp(distance / l, 0.0f, 1.0f) : 0;
}

float Spline::tf_to_distance(float tf) const { return length() * std::clamp(tf, 0.0f, 1.0f); }

Vector3 Spline::local_position(float tf) const {
    float f = 0;
    const SplineSegment* seg = segment_at(tf, &f);
    // Without segments a lone control point still answers with its own position, and an empty
    // spline with the origin.
    if (!seg) return control_point_count() ? control_point(0)->local_position() : Vector3(0, 0, 0);
    return seg->local_position(f);
}

Vector3 Spline::world_position(float tf) const { return transform()->transform_point(local_position(tf)); }

Vector3 Spline::local_position_at_distance(float distance) const { return local_position(distance_to_tf(distance)); }

Vector3 Spline::tangent(float tf) const {
    float f = 0;
    const SplineSegment* seg = segment_at(tf, &f);
    if (!seg) return transform()->forward();
    const Vector3 t = transform()->transform_vector(seg->tangent(f));
    const float l = glm::length(t);
    // Normalised again after the transform, since scale can change the length of the segment's
    // unit tangent.
    return l > 1e-6f ? t / l : transform()->forward();
}

Vector3 Spline::up(float tf) const {
    const Vector3 t = tangent(tf);
    Vector3 u = transform()->up();
    // Removes the part of up that lies along the tangent; what is left is perpendicular to it, and
    // nearly nothing when the two are parallel.
    u -= t * glm::dot(u, t);
    const float l = glm::length(u);
    if (l > 1e-4f) return u / l;
    // A vertical tangent: any perpendicular serves.
    Vector3 side = glm::cross(t, math::kRight);
    return glm::normalize(glm::length(side) > 1e-4f ? side : glm::cross(t, math::kForward));
}

float Spline::nearest_local_tf(const Vector3& local_point, Vector3* nearest) const {
    ensure();
    if (nearest) *nearest = Vector3(0, 0, 0);
    if (segments_.empty() || length_ <= 0) return -1;
    float best = std::numeric_limits<float>::max();
    const SplineSegment* best_seg = nullptr;
    float best_f = 0;
    for (const SplineSegment& seg : segments_) {
        const float f = seg.nearest_local_f(local_point);
        const Vector3 q = seg.local_position(f) - local_point;
        const float d = glm::dot(q, q);
        // On a tie the later segment wins, so a point nearest to a shared joint reports the start
        // of the following segment.
        if (d <= best) best = d, best_seg = &seg, best_f = f;
    }
    if (nearest) *nearest = best_seg->local_position(best_f);
    // The fraction within the segment becomes one of the whole: halfway along the second of
    // lengths 10 and 30 is (10 + 15) / 40 = 0.625.
    return (best_seg->start_distance() + best_seg->length() * best_f) / length_;
}

float Spline::nearest_world_tf(const Vector3& world_point, Vector3* nearest_world) const {
    Vector3 local(0, 0, 0);
    const float tf = nearest_local_tf(transform()->inverse_transform_point(world_point), &local);
    if (nearest_world) *nearest_world = transform()->transform_point(local);
    return tf;
}

// Reads the points directly, so it needs no recompute. Handles are left out, and a Bezier curve
// may bulge beyond this box.
void Spline::local_bounds(Vector3& centre, Vector3& size) const {
    if (points_.empty()) {
        centre = size = Vector3(0, 0, 0);
        return;
    }
    Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const SplineControlPoint* p : control_points()) {
        lo = glm::min(lo, p->local_position());
        hi = glm::max(hi, p->local_position());
    }
    centre = (lo + hi) * 0.5f;
    size = hi - lo;
}

} // namespace engine

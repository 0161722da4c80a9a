/*
 * Computes a camera pose on demand: StartAnimation stores a clock reading, and each GetPosition or
 * GetRotation derives the progress from the clock again. Curves turn that progress into blend
 * factors, and the Calculate functions apply them to the start and end poses. Progress runs on
 * past 1 and nothing here ends the segment by itself, so EndAnimation has to be called from
 * outside. GetPrecision and GetPrecisionDirection sample the blend without touching the clock.
 */
#include "vehicle/camera/AnimationInfo.h"

#include "engine/core/Transform.h"
#include "engine/time/TimeState.h"
#include "vehicle/camera/BezierCurve.h"

namespace {
// The marker's value is also stored in the field, so the last pose read remains in use if the
// marker goes away. This is why the pose getters are not const.
engine::Vector3 read_position(engine::Vector3& field, const engine::Ref<engine::GameObject>& marker) {
    if (marker) field = marker->transform()->position();
    return field;
}
engine::Vector3 read_direction(engine::Vector3& field, const engine::Ref<engine::GameObject>& marker) {
    if (marker) field = marker->transform()->forward();
    return field;
}
engine::Vector3 read_rotation(engine::Vector3& field, const engine::Ref<engine::GameObject>& marker) {
    if (marker) field = marker->transform()->euler_angles();
    return field;
}
} // namespace

engine::Vector3 AnimationInfo::StartPosition() { return read_position(_StartPosition, startTransform); }
engine::Vector3 AnimationInfo::EndPosition() { return read_position(_EndPosition, endTransform); }
engine::Vector3 AnimationInfo::StartDirection() { return read_direction(_StartDirection, startTransform); }
engine::Vector3 AnimationInfo::EndDirection() { return read_direction(_EndDirection, endTransform); }
engine::Vector3 AnimationInfo::StartRotation() { return read_rotation(_StartRotation, startTransform); }
engine::Vector3 AnimationInfo::EndRotation() { return read_rotation(_EndRotation, endTransform); }

void AnimationInfo::SetStartPosition(const engine::Vector3& v) {
    _StartPosition = v;
    if (startTransform) startTransform->transform()->set_position(v);
}
void AnimationInfo::SetEndPosition(const engine::Vector3& v) {
    _EndPosition = v;
    if (endTransform) endTransform->transform()->set_position(v);
}
// Direction and rotation share one marker: with startTransform set, turning it here also changes
// what StartRotation returns next. Without a marker the two fields are independent.
void AnimationInfo::SetStartDirection(const engine::Vector3& v) {
    _StartDirection = v;
    if (startTransform) startTransform->transform()->set_forward(v);
}
void AnimationInfo::SetEndDirection(const engine::Vector3& v) {
    _EndDirection = v;
    if (endTransform) endTransform->transform()->set_forward(v);
}
void AnimationInfo::SetStartRotation(const engine::Vector3& v) {
    _StartRotation = v;
    if (startTransform) startTransform->transform()->set_euler_angles(v);
}
void AnimationInfo::SetEndRotation(const engine::Vector3& v) {
    _EndRotation = v;
    if (endTransform) endTransform->transform()->set_euler_angles(v);
}

double AnimationInfo::Clock() const { return isgonreTimeScale ? engine::Time::unscaled_time() : engine::Time::time(); }

void AnimationInfo::StartAnimation(std::function<void()> endevent) {
    nowPlaying = true;
    nowtime = 0.0f;
    // The reading belongs to the clock chosen by isgonreTimeScale; changing that flag during the
    // segment would subtract readings of two different clocks.
    runTime = Clock();
    Endevent = std::move(endevent);
}

// Fires OnOver only; the callback given to StartAnimation stays in Endevent and is not run here.
void AnimationInfo::EndAnimation() {
    nowPlaying = false;
    OnOver.invoke();
}

float AnimationInfo::GetNowTime() {
    // The subtraction is done in double and only the small difference is narrowed: near 100000 s,
    // neighbouring float values lie about 0.008 s apart, which would make the motion jerky.
    nowtime = static_cast<float>(Clock() - runTime);
    return nowtime;
}

float AnimationInfo::GetRunTime() {
    GetNowTime();
    // With a duration of 2, 0.5 s gives 0.25 and 3 s gives 1.5. A zero duration counts as
    // finished, which also avoids the division.
    return durationTime != 0.0f ? nowtime / durationTime : 1.0f;
}

engine::Vector3 AnimationInfo::GetPosition() {
    const float t = GetRunTime();
    // The path takes precedence over the mode and gets the raw progress, so acurve does not ease
    // it. If the flag is set but no path is there, the curves below are used.
    if (userBezierCurve && becurve) return becurve->GetPointAt(t);
    if (editorMode == EditorMode::Details) return CalculatePosition(StartPosition(), EndPosition(), ConvertVectorCure(position, t));
    return CalculatePosition(StartPosition(), EndPosition(), ConvertCureToVector(acurve, t));
}

engine::Vector3 AnimationInfo::GetRotation() {
    const float t = GetRunTime();
    engine::Vector3 m;
    // A Bezier path gives positions only, so rotation still blends between the start and end
    // angles; it then takes bcurve in every mode, Details included.
    if ((userBezierCurve && becurve) || editorMode == EditorMode::Both)
        m = ConvertCureToVector(bcurve, t);
    else if (editorMode == EditorMode::Only)
        m = ConvertCureToVector(acurve, t);
    else
        m = ConvertVectorCure(rotation, t);
    return CalculateRotation(StartRotation(), EndRotation(), m);
}

void AnimationInfo::ApplyCurveValue() {
    position.SetCurve(acurve);
    rotation.SetCurve(acurve);
}

// Blends along the shorter way round for angles given in 0 to 360. From 350 to 10 at m = 0.5 it
// gives 350 + 20 * 0.5 = 360, and from 10 to 350 it gives 10 - 20 * 0.5 = 0. Results are not
// wrapped: the first case ends at 370. A difference of exactly 180 takes the plain blend.
float AnimationInfo::GetRealValueAngle(float a, float b, float m) {
    if (a - b > 180.0f) return a + (b + 360.0f - a) * m;
    if (b - a > 180.0f) return a - (a + 360.0f - b) * m;
    return a + (b - a) * m;
}

engine::Vector3 AnimationInfo::CalculatePosition(const engine::Vector3& a, const engine::Vector3& b,
                                                 const engine::Vector3& m) {
    return {GetRealValue(a.x, b.x, m.x), GetRealValue(a.y, b.y, m.y), GetRealValue(a.z, b.z, m.z)};
}

// Under angleLimit a and b are ignored, and outside Details mode all three angles then get the
// same curve value.
engine::Vector3 AnimationInfo::CalculateRotation(const engine::Vector3& a, const engine::Vector3& b,
                                                 const engine::Vector3& m) const {
    // With the angle limit the curves give the angles themselves.
    if (angleLimit) return m;
    return {GetRealValueAngle(a.x, b.x, m.x), GetRealValueAngle(a.y, b.y, m.y), GetRealValueAngle(a.z, b.z, m.z)};
}

// The same factor on each axis keeps the position on the straight line from start to end; the
// curve only changes the pace.
engine::Vector3 AnimationInfo::ConvertCureToVector(const engine::AnimationCurve& c, float t) {
    const float v = c.evaluate(t);
    return {v, v, v};
}

engine::Vector3 AnimationInfo::ConvertVectorCure(const VectorCurve& v, float t) { return v.Evaluate(t); }

std::vector<engine::Vector3> AnimationInfo::GetPrecision(float step) {
    std::vector<engine::Vector3> points;
    // A zero step would make the loop bound below infinite.
    if (step <= 0.0f) return points;
    const engine::Vector3 s = StartPosition(), e = EndPosition();
    // Counting in whole steps avoids adding up rounding errors, and the small slack keeps the
    // sample at t = 1 from being lost to rounding. Step 0.25 gives five samples and step 0.3 gives
    // four, the last at 0.9; the end position is then added in both cases.
    for (int k = 0; static_cast<float>(k) <= 1.0f / step + 1e-4f; ++k) {
        const float t = static_cast<float>(k) * step;
        const engine::Vector3 m =
            editorMode == EditorMode::Details ? ConvertVectorCure(position, t) : ConvertCureToVector(acurve, t);
        points.push_back(CalculatePosition(s, e, m));
    }
    points.push_back(e);
    return points;
}

std::vector<engine::Vector3> AnimationInfo::GetPrecisionDirection(float step) {
    std::vector<engine::Vector3> points;
    if (step <= 0.0f) return points;
    const engine::Vector3 s = StartDirection(), e = EndDirection();
    for (int k = 0; static_cast<float>(k) <= 1.0f / step + 1e-4f; ++k) {
        const float t = static_cast<float>(k) * step;
        // The curve is chosen by mode as in GetRotation, but without its Bezier case.
        engine::Vector3 m = editorMode == EditorMode::Details ? ConvertVectorCure(rotation, t)
                            : editorMode == EditorMode::Both  ? ConvertCureToVector(bcurve, t)
                                                              : ConvertCureToVector(acurve, t);
        points.push_back(CalculateRotation(s, e, m));
    }
    points.push_back(e);
    return points;
}

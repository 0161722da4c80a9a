#pragma once
// One segment of a scripted camera flight: from a start pose to an end pose
// over durationTime seconds (real time with isgonreTimeScale), the position
// along the shared curve acurve (modes Only and Both), per-axis curves
// (Details) or a Bezier path, the rotation by angle-aware interpolation, and
// optionally ended through a black fade. Poses are in the camera's parent
// space; start and end markers, when set, are read and written through.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "vehicle/camera/VectorCurve.h"

class BezierCurve;

enum class EditorMode : int { Only = 0, Both = 1, Details = 2 };

class AnimationInfo {
public:
    engine::Event<> OnOver;
    int Number = 0;
    EditorMode editorMode = EditorMode::Only;
    float durationTime = 1.0f;
    bool isLook = false;
    bool isgonreTimeScale = true;
    bool angleLimit = false;
    bool isFade = false;
    bool FadeSequence = true;
    float FadeEnterTime = 0.5f;
    float fadeTime = 0.1f;
    engine::Vector3 _StartPosition{0, 0, 0};
    engine::Vector3 _EndPosition{0, 0, 0};
    engine::Vector3 _StartDirection{0, 0, 0};
    engine::Vector3 _EndDirection{0, 0, 0};
    engine::Vector3 _StartRotation{0, 0, 0};
    engine::Vector3 _EndRotation{0, 0, 0};
    engine::Ref<engine::GameObject> startTransform;
    engine::Ref<engine::GameObject> endTransform;
    bool nowPlaying = false;
    float nowTime = 0.0f;
    double runTime = 0.0;
    VectorCurve position;
    VectorCurve rotation;
    engine::AnimationCurve acurve = engine::AnimationCurve::linear(0, 0, 1, 1);
    engine::AnimationCurve bcurve = engine::AnimationCurve::linear(0, 0, 1, 1);
    engine::Ref<BezierCurve> becurve;
    bool userBezierCurve = false;
    bool userCurveDirection = false;
    std::function<void()> Endevent;
    float nowtime = 0.0f;

    // The pose values, read through their markers when set.
    engine::Vector3 StartPosition();
    engine::Vector3 EndPosition();
    engine::Vector3 StartDirection();
    engine::Vector3 EndDirection();
    engine::Vector3 StartRotation();
    engine::Vector3 EndRotation();
    void SetStartPosition(const engine::Vector3& v);
    void SetEndPosition(const engine::Vector3& v);
    void SetStartDirection(const engine::Vector3& v);
    void SetEndDirection(const engine::Vector3& v);
    void SetStartRotation(const engine::Vector3& v);
    void SetEndRotation(const engine::Vector3& v);

    void StartAnimation(std::function<void()> endevent);
    void EndAnimation();
    void CallOverEvent() { OnOver.invoke(); }
    // Progress t = seconds since the start / durationTime (not clamped).
    float GetRunTime();
    float GetT() { return GetRunTime(); }
    float GetNowTime();
    engine::Vector3 GetPosition();
    engine::Vector3 GetRotation();
    void ApplyCurveValue();
    void SetTime() { ApplyCurveValue(); }

    static float GetRealValue(float a, float b, float m) { return a + (b - a) * m; }
    static float GetRealValueAngle(float a, float b, float m);
    static engine::Vector3 CalculatePosition(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& m);
    engine::Vector3 CalculateRotation(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& m) const;
    static engine::Vector3 ConvertCureToVector(const engine::AnimationCurve& c, float t);
    static engine::Vector3 ConvertVectorCure(const VectorCurve& v, float t);
    // Positions at t = 0, step, 2 step ... up to 1, then the end position.
    std::vector<engine::Vector3> GetPrecision(float step);
    std::vector<engine::Vector3> GetPrecisionDirection(float step);

private:
    double Clock() const;
};

#pragma once
// A scripted camera flight on a camera object: its segments (AnimationInfo)
// play in list order, each posing the object every frame from its start to its
// end pose; a segment with isFade hands over to the next one behind a black
// fade. The object is active, and carries the level-of-detail source, from the
// start of playback to its end, when the end callback runs once. Every tween
// registers itself as it wakes (a tween built on an inactive object at its
// first activation) so that PlayTween(key) can start the ones of that name.
// A fade callback that arrives after its segment was already ended by another
// caller (a skip) is dropped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "vehicle/camera/AnimationInfo.h"
#include "vehicle/camera/VectorCurve.h"

namespace engine {
class LodSource;
}

class KeshCameraTween : public engine::Behaviour {
    ENGINE_COMPONENT(KeshCameraTween)
public:
    KeshCameraTween() = default;
    // Copies own copies of the segments.
    KeshCameraTween(const KeshCameraTween& other);

    static std::vector<engine::Ref<KeshCameraTween>> nowAllAnimation;

    VectorCurve allPositionCurve;
    VectorCurve allRotationCurve;
    bool useAllCurve = false;
    engine::Event<> OnOver;
    std::string AnimationName;
    bool isLoop = false;
    bool startFade = false;
    int LoopCount = 1;
    float blackFadeTime = 0.5f;
    bool isGnoreTimeScale = true;
    bool OnlyAdjustGnoreTimeScale = true;
    bool ShowPath = false;
    bool isHighPrecision = false;
    bool isShowDirection = false;
    std::function<void()> AnimEndEvent;
    std::shared_ptr<AnimationInfo> nowPlayAnimation;
    engine::Ref<engine::LodSource> lodSourceComponent;
    int nowPlayIndex = 0;
    std::vector<std::shared_ptr<AnimationInfo>> animList;
    bool isPlaying = false;
    bool isStop = false;
    int nowLoopCount = 0;
    engine::Ref<engine::GameObject> testSpere;
    float CurvePrecision = 0.1f;
    int PreventJump = 0;

    static void PlayTween(const std::string& key);
    static void AddCameraTween(KeshCameraTween* t);

    void Play(std::function<void()> endevent = {}, std::function<void()> fadeevent = {});
    void InitCameraAttribute(std::function<void()> endevent, std::function<void()> fadeevent);
    void StartCamera();
    // Ends the running segment and moves on to the next one, the next pass or the end.
    void End();
    void RunAnimEndEvent();
    void Stop(bool bol);
    bool GetAnimationState() const { return isPlaying; }
    int nowAnimNum() const { return static_cast<int>(animList.size()); }
    AnimationInfo& AddAnimation();
    void Create() {}

    // Authoring aids.
    void MoveToInitCamera();
    void RefreshCurve();
    void GetCurve();
    void CreateSpere(const engine::Vector3& position);
    void ResetPrecision();

    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    void ApplyPose(AnimationInfo& segment);
    // Counts started segments, so that a late fade callback can tell it is stale.
    unsigned segmentSerial_ = 0;
};

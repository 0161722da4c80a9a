/*
 * Plays a list of camera segments one after another on its own object. Play leads to
 * InitCameraAttribute, directly or from a black fade's callback, and that to StartCamera, which
 * begins the first segment. From then on update poses the object and calls End when a segment is
 * over; End picks the next segment, another pass, or RunAnimEndEvent. A static list lets PlayTween
 * reach the tweens by name.
 */
#include "vehicle/camera/KeshCameraTween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/LodSource.h"
#include "ui/hints/HintInfoManage.h"

ENGINE_CLASS(KeshCameraTween, engine::Behaviour, "KeshCameraTween") {
    c.method("End", &KeshCameraTween::End);
    c.method("StartCamera", &KeshCameraTween::StartCamera);
    c.method("RunAnimEndEvent", &KeshCameraTween::RunAnimEndEvent);
    c.method("Stop", &KeshCameraTween::Stop);
    c.method("MoveToInitCamera", &KeshCameraTween::MoveToInitCamera);
    c.method("RefreshCurve", &KeshCameraTween::RefreshCurve);
    c.method("GetCurve", &KeshCameraTween::GetCurve);
    c.method("ResetPrecision", &KeshCameraTween::ResetPrecision);
    c.field("AnimationName", &KeshCameraTween::AnimationName);
    c.field("isPlaying", &KeshCameraTween::isPlaying);
    c.field("nowPlayIndex", &KeshCameraTween::nowPlayIndex);
}

std::vector<engine::Ref<KeshCameraTween>> KeshCameraTween::nowAllAnimation;

namespace {
engine::StaticReset reset_registry([] { KeshCameraTween::nowAllAnimation.clear(); });
}

// Only the settings are carried over. Playback state such as AnimEndEvent, nowPlayAnimation and
// isPlaying keeps its defaults, so a copy starts idle even when its source is running. A new
// setting has to be added to this list or copies lose it.
KeshCameraTween::KeshCameraTween(const KeshCameraTween& other)
    : engine::Behaviour(other), allPositionCurve(other.allPositionCurve), allRotationCurve(other.allRotationCurve),
      useAllCurve(other.useAllCurve), OnOver(other.OnOver), AnimationName(other.AnimationName), isLoop(other.isLoop),
      startFade(other.startFade), LoopCount(other.LoopCount), blackFadeTime(other.blackFadeTime),
      isGnoreTimeScale(other.isGnoreTimeScale), OnlyAdjustGnoreTimeScale(other.OnlyAdjustGnoreTimeScale),
      ShowPath(other.ShowPath), isHighPrecision(other.isHighPrecision), isShowDirection(other.isShowDirection),
      testSpere(other.testSpere), CurvePrecision(other.CurvePrecision) {
    // Null entries are copied as null, which keeps the segment indices equal in both tweens.
    for (const auto& segment : other.animList)
        animList.push_back(segment ? std::make_shared<AnimationInfo>(*segment) : nullptr);
}

void KeshCameraTween::awake() { AddCameraTween(this); }

void KeshCameraTween::on_destroy() { nowAllAnimation.clear(); }

void KeshCameraTween::AddCameraTween(KeshCameraTween* t) {
    if (!t) return;
    // A tween that is already listed is not added again, otherwise PlayTween would reach it twice.
    for (const auto& entry : nowAllAnimation)
        if (entry.get() == t) return;
    nowAllAnimation.emplace_back(t);
}

void KeshCameraTween::PlayTween(const std::string& key) {
    // Works on a copy, because Play can run callbacks that wake or destroy tweens and so change
    // the list during the loop.
    const std::vector<engine::Ref<KeshCameraTween>> tweens = nowAllAnimation;
    for (const auto& t : tweens)
        if (t && t->AnimationName == key) t->Play();
}

AnimationInfo& KeshCameraTween::AddAnimation() {
    auto segment = std::make_shared<AnimationInfo>();
    // Number is the index in the list, so the third segment gets 2. The returned reference stays
    // valid as animList grows, since the list holds pointers.
    segment->Number = static_cast<int>(animList.size());
    segment->isgonreTimeScale = isGnoreTimeScale;
    animList.push_back(segment);
    return *segment;
}

void KeshCameraTween::Play(std::function<void()> endevent, std::function<void()> fadeevent) {
    if (isPlaying || animList.empty()) return;
    if (!startFade) {
        InitCameraAttribute(std::move(endevent), {});
        return;
    }
    // The fade calls back later, when the tween may be gone, so the callback holds a Ref and
    // checks it.
    engine::Ref<KeshCameraTween> self(this);
    KeshHintInfo::HintInfoManage::PlayBlackEffect(
        [self, endevent = std::move(endevent), fadeevent = std::move(fadeevent)] {
            if (self) self->InitCameraAttribute(endevent, fadeevent);
        },
        true, 1.0f, blackFadeTime);
}

void KeshCameraTween::InitCameraAttribute(std::function<void()> endevent, std::function<void()> fadeevent) {
    // OnOver and fadeevent run before the first segment starts. The pass counter is reset here and
    // not in StartCamera, which End also calls for repeat passes and which would otherwise restart
    // the count.
    OnOver.invoke();
    if (fadeevent) fadeevent();
    AnimEndEvent = std::move(endevent);
    isPlaying = true;
    nowLoopCount = 0;
    StartCamera();
}

void KeshCameraTween::StartCamera() {
    nowPlayIndex = 0;
    isStop = false;
    if (animList.empty() || !animList[0]) return;
    nowPlayAnimation = animList[0];
    ++segmentSerial_;
    nowPlayAnimation->StartAnimation(AnimEndEvent);
    // The object takes its starting pose before it is made active, so it does not first appear
    // where the last flight left it.
    transform()->set_local_position(nowPlayAnimation->GetPosition());
    transform()->set_local_euler_angles(nowPlayAnimation->GetRotation());
    game_object()->set_active(true);
    // Later passes come through here too and keep the source that is already there.
    if (!lodSourceComponent) lodSourceComponent = game_object()->add_component<engine::LodSource>();
}

void KeshCameraTween::ApplyPose(AnimationInfo& segment) {
    if (segment.userCurveDirection) {
        // The heading is the step about to be made, so it has to be worked out before the position
        // is set below. A step of zero length keeps the previous heading. Positions are local,
        // hence the turn through the parent before set_forward.
        const engine::Vector3 towards = segment.GetPosition() - transform()->local_position();
        if (engine::math::sqr_magnitude(towards) > 0.0f) {
            engine::Transform* parent = transform()->parent();
            transform()->set_forward(engine::math::normalized(parent ? parent->transform_direction(towards) : towards));
        }
    } else {
        transform()->set_local_euler_angles(segment.GetRotation());
    }
    transform()->set_local_position(segment.GetPosition());
}

void KeshCameraTween::update() {
    // Runs while the segment plays, also after Stop(false), which only resets the index.
    if (!nowPlayAnimation || !nowPlayAnimation->nowPlaying) return;
    AnimationInfo& segment = *nowPlayAnimation;
    ApplyPose(segment);
    // While a fade is pending the pose above still advances, but neither a second fade nor the end
    // check below may run.
    if (isStop) return;
    // With a durationTime of 5 and a FadeEnterTime of 1 the fade begins once the segment's time
    // reaches 4.
    if (segment.isFade && segment.durationTime - segment.GetNowTime() <= segment.FadeEnterTime) {
        isStop = true;
        engine::Ref<KeshCameraTween> self(this);
        // Both checks in the callback are needed. After a skip the next segment may have set
        // isStop for its own fade, and then only the serial differs; ending the last segment
        // raises no serial, and then only the cleared isStop tells.
        const unsigned serial = segmentSerial_;
        KeshHintInfo::HintInfoManage::PlayBlackEffect(
            [self, serial] {
                // Dropped when the segment was ended meanwhile.
                if (self && self->isStop && self->segmentSerial_ == serial) self->End();
            },
            segment.FadeSequence, segment.fadeTime, segment.FadeEnterTime);
        return;
    }
    if (segment.nowtime >= segment.durationTime) End();
}

void KeshCameraTween::End() {
    isStop = false;
    if (nowPlayAnimation) nowPlayAnimation->EndAnimation();
    nowPlayIndex += 1;
    if (nowPlayIndex < static_cast<int>(animList.size())) {
        engine::log_info("播放序列[" + AnimationName + "]:" + std::to_string(nowPlayIndex), this);
        nowPlayAnimation = animList[static_cast<std::size_t>(nowPlayIndex)];
        ++segmentSerial_;
        if (nowPlayAnimation) nowPlayAnimation->StartAnimation(AnimEndEvent);
        return;
    }
    // With LoopCount 3 the counter is 0, 1 and 2 at the end of the passes, and 2 + 1 < 3 fails, so
    // there are three passes. A LoopCount of 1 gives a single pass even with isLoop.
    if (isLoop && nowLoopCount + 1 < LoopCount) {
        ++nowLoopCount;
        StartCamera();
        return;
    }
    engine::log_info("播放[" + AnimationName + "] Over!", this);
    // Cleared before the callback runs, so that the callback may call Play again.
    isPlaying = false;
    RunAnimEndEvent();
}

void KeshCameraTween::RunAnimEndEvent() {
    // The object is switched off and the source removed before the callback, so a flight started
    // from the callback is not undone here.
    game_object()->set_active(false);
    if (lodSourceComponent) engine::destroy(lodSourceComponent.get());
    lodSourceComponent = nullptr;
    if (AnimEndEvent) {
        // The callback may start a new flight, which overwrites AnimEndEvent; the local copy keeps
        // the running function alive.
        std::function<void()> callback = AnimEndEvent;
        callback();
    }
}

void KeshCameraTween::Stop(bool bol) {
    isPlaying = false;
    nowPlayIndex = 0;
    // With bol false the object stays active and the end callback is not called here.
    if (bol) RunAnimEndEvent();
}

void KeshCameraTween::MoveToInitCamera() {
    if (animList.empty() || !animList[0]) return;
    transform()->set_local_position(animList[0]->GetPosition());
    transform()->set_local_euler_angles(animList[0]->GetRotation());
}

void KeshCameraTween::RefreshCurve() {
    for (std::size_t i = 0; i < animList.size(); ++i) {
        if (!animList[i]) continue;
        // Each segment's keys move by its index: a key at 0.25 in segment 2 lands at 2.25.
        // Segments with keys within 0..1 therefore line up one after another.
        const float shift = static_cast<float>(i);
        auto merge = [shift](const engine::AnimationCurve& from, engine::AnimationCurve& into) {
            for (engine::Keyframe key : from.keys()) {
                key.time += shift;
                into.add_key(key);
            }
        };
        merge(animList[i]->position.x, allPositionCurve.x);
        merge(animList[i]->position.y, allPositionCurve.y);
        merge(animList[i]->position.z, allPositionCurve.z);
        merge(animList[i]->rotation.x, allRotationCurve.x);
        merge(animList[i]->rotation.y, allRotationCurve.y);
        merge(animList[i]->rotation.z, allRotationCurve.z);
    }
    engine::log_info("合并完毕.", this);
}

void KeshCameraTween::GetCurve() {
    if (animList.empty() || !animList[0]) return;
    // Samples the first segment only, and the loop leaves out its first point.
    const std::vector<engine::Vector3> points = animList[0]->GetPrecision(CurvePrecision);
    for (std::size_t i = 1; i < points.size(); ++i) CreateSpere(points[i]);
    engine::log_info("获取完毕", this);
}

void KeshCameraTween::CreateSpere(const engine::Vector3& position) {
    if (testSpere) engine::instantiate(*testSpere, position, engine::math::kIdentity);
}

void KeshCameraTween::ResetPrecision() {
    isHighPrecision = false;
    PreventJump = 0;
}

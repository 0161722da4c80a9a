/*
 * Runs one cut-scene at a time, guarded by isPlay. PlayAnimation picks a point, stops the timer
 * and the music, places the students and schedules their walks. PlayEvent must follow it, since
 * without isPlay it starts no camera flight; the flight's callback is AnimationEnd, which undoes
 * the setup and runs the stored callback. The steps share nowPlayIndex and find their point
 * through NowPoint.
 */
#include "missions/school/FinishSchool.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/school/FinishSchoolAnimationPoint.h"
#include "missions/ui/CarParkUICtrl.h"
#include "vehicle/camera/AnimationInfo.h"
#include "vehicle/camera/KeshCameraTween.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/PeopleTemplateLoader.h"

ENGINE_CLASS(FinishSchool, engine::Behaviour, "FinishSchool") {
    c.field("durationTime", &FinishSchool::durationTime);
    c.field("GetOndurationTime", &FinishSchool::GetOndurationTime);
    c.field("randomRotationValue", &FinishSchool::randomRotationValue);
    c.field("animationStudentCount", &FinishSchool::animationStudentCount);
    c.field("isPlay", &FinishSchool::isPlay);
    c.field("isInit", &FinishSchool::isInit);
    c.field("nowPlayIndex", &FinishSchool::nowPlayIndex);
    c.method("PlayEvent", &FinishSchool::PlayEvent);
    c.method("AnimationEnd", &FinishSchool::AnimationEnd);
    c.method("SkipAnimation", &FinishSchool::SkipAnimation);
}

engine::Ref<FinishSchool> FinishSchool::single;

namespace {
engine::StaticReset reset_school([] { FinishSchool::single = nullptr; });

engine::Random& Rng() { return engine::Engine::current().random(); }
} // namespace

void FinishSchool::awake() { single = this; }

void FinishSchool::on_destroy() {
    // Only the registered instance clears the pointer, so an older one destroyed after a newer one
    // has awoken leaves the newer one registered.
    if (single.get() == this) single = nullptr;
}

FinishSchoolAnimationPoint* FinishSchool::NowPoint() const {
    // nowPlayIndex starts at 0, so a point can be returned before any cut-scene has begun;
    // PlayEvent and SkipAnimation therefore test isPlay as well.
    if (nowPlayIndex < 0 || nowPlayIndex >= static_cast<int>(schoolPoints.size())) return nullptr;
    return schoolPoints[static_cast<std::size_t>(nowPlayIndex)].get();
}

void FinishSchool::PlayAnimation(engine::GameObject* data, std::function<void()> posNode) {
    if (!data || schoolPoints.empty()) return;
    const engine::Vector3 from = data->transform()->position();
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < schoolPoints.size(); ++i) {
        if (!schoolPoints[i]) continue;
        engine::Vector3 d = schoolPoints[i]->transform()->position() - from;
        // With the height dropped, an offset of (3, 50, 4) counts as a distance of 5.
        d.y = 0;
        const float distance = engine::math::magnitude(d);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    if (best >= 0) PlayAnimation(best, std::move(posNode));
}

void FinishSchool::PlayAnimation(int playindex, std::function<void()> posNode) {
    // A refused start neither stores nor calls posNode, so the running cut-scene keeps its own
    // callback.
    if (isPlay) return;
    if (playindex < 0 || playindex >= static_cast<int>(schoolPoints.size()) || !schoolPoints[static_cast<std::size_t>(playindex)]) {
        engine::log_error("FinishSchool has no school point " + std::to_string(playindex), this);
        return;
    }
    // Has to be set before InitLoadStudent, which spawns the students at NowPoint.
    nowPlayIndex = playindex;
    isPlay = true;
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (rule) rule->StopTime();
    if (engine::PlaylistController* playlist = engine::AudioManager::playlist_controller()) playlist->stop();
    AnimationNode = std::move(posNode);
    InitLoadStudent();
    if (rule && rule->uiCtrl) rule->uiCtrl->HideGameUI();
    FinishSchoolAnimationPoint* point = NowPoint();
    // The cut-scene's camera waits at its flight's first pose (not wherever the
    // scene left it) from the black screen until the flight starts.
    if (point->cameraTween) point->cameraTween->MoveToInitCamera();
    if (point->targetCamera) point->targetCamera->set_enabled(true);
    if (rule) rule->ToggleFinishSchoolAnimation(point->game_object());
    point->ToggleLodSouceObject(true);

    // Drawing from a copy lets each entry be used once per run while the point's own list stays
    // complete.
    std::vector<engine::Ref<engine::Transform>> pool = point->studentPosition;
    for (const engine::Ref<DancePeople>& student : nowStudents) {
        if (!student) continue;
        while (!pool.empty() && !pool.back()) pool.pop_back();
        if (pool.empty()) break;
        const int n = static_cast<int>(pool.size());
        // The remainder keeps the index within 0 to n - 1: with n = 4, a draw of 250 gives 2.
        const int r = Rng().range(0, 100 * n) % n;
        engine::Transform* marker = pool[static_cast<std::size_t>(r)].get();
        pool.erase(pool.begin() + r);
        // An empty entry drawn from the middle is used up, and this student keeps its spawn pose.
        if (!marker) continue;
        engine::Transform* t = student->transform();
        t->set_position(student->GetGroundPosition(marker->position()));
        t->set_rotation(marker->rotation());
        // Read back after the marker's rotation is applied, so the random turn is added to the
        // marker's heading: a heading of 90 with randomRotationValue 10 ends between 80 and 100.
        const engine::Vector3 e = t->euler_angles();
        t->set_euler_angles({e.x, e.y + Rng().range(-randomRotationValue, randomRotationValue), e.z});
    }
    engine::AudioManager::play_sound("FinishSound", 1.0f);
    for (std::size_t i = 0; i < nowStudents.size(); ++i) {
        const int q = i == 0 ? 0 : Rng().range(0, static_cast<int>(i));
        // The lower bound is random and the upper bound grows with the index, so later students
        // tend to leave later: the first goes within 1.5 seconds, the fifth (i = 4) within 5.5.
        const float delay = Rng().range(static_cast<float>(q), static_cast<float>(i) + 1.5f);
        // The delayed call holds its own reference and tests it, because AnimationEnd may destroy
        // the student before the delay is over.
        engine::Ref<DancePeople> student = nowStudents[i];
        engine::tween::delayed_call(delay, [student] {
            if (student) student->WalkToForward();
        }, true).set_target(this);
    }
    engine::log_info("播放走路动画  ==", this);
    engine::report_event("school cut-scene " + point->game_object()->name() + " students " +
                         std::to_string(nowStudents.size()));
}

void FinishSchool::InitLoadStudent() {
    if (isInit) return;
    // Set before the loader is looked up, so a missing loader is logged once and not tried again.
    isInit = true;
    PeopleTemplateLoader* loader = peopleload ? peopleload.get() : PeopleTemplateLoader::GetSington();
    if (!loader) {
        engine::log_error("FinishSchool has no student templates", this);
        return;
    }
    FinishSchoolAnimationPoint* point = NowPoint();
    for (int i = 0; i < animationStudentCount; ++i) {
        engine::GameObject* original = loader->RandomDancePeopleTemplate();
        // The first missing template ends the spawning, which makes animationStudentCount an upper
        // limit.
        if (!original) break;
        engine::GameObject* copy = point ? engine::instantiate(*original, point->transform()->position(),
                                                               point->transform()->rotation())
                                         : engine::instantiate(*original);
        copy->set_active(true);
        if (auto* student = copy->get_component<DancePeople>())
            nowStudents.emplace_back(student);
        else
            engine::log_error("Student template " + original->name() + " has no DancePeople", this);
    }
}

void FinishSchool::PlayEvent() {
    engine::AudioManager::play_sound("FinishSound2", 1.0f);
    FinishSchoolAnimationPoint* point = isPlay ? NowPoint() : nullptr;
    if (point && point->cameraTween) {
        // The callback tests this reference, since the object may be destroyed before the flight
        // ends.
        engine::Ref<FinishSchool> self(this);
        point->cameraTween->set_enabled(true);
        point->cameraTween->Play([self] {
            if (self) self->AnimationEnd();
        });
    }
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->ToggleSkipButton(true);
}

void FinishSchool::AnimationEnd() {
    if (!isPlay) return;
    // Cleared first, so that a repeated call returns at once and the callback at the end can start
    // another cut-scene.
    isPlay = false;
    engine::report_event("school cut-scene over");
    CarParkGameRule* rule = CarParkGameRule::single.get();
    // nowPlayIndex is not reset at the end, so NowPoint still gives the point that was playing.
    if (FinishSchoolAnimationPoint* point = NowPoint()) {
        if (point->targetCamera) point->targetCamera->set_enabled(false);
        if (point->cameraTween) point->cameraTween->set_enabled(false);
        point->ToggleLodSouceObject(false);
    }
    if (rule) rule->ToggleSkipButton(false);
    for (const engine::Ref<DancePeople>& student : nowStudents)
        if (student) engine::destroy(student->game_object());
    nowStudents.clear();
    if (rule) rule->ToggleFinishSchoolAnimation(nullptr);
    if (rule && rule->uiCtrl) rule->uiCtrl->ShowGameUI();
    if (engine::PlaylistController* playlist = engine::AudioManager::playlist_controller())
        playlist->start_playlist("mission");
    if (AnimationNode) {
        // A copy is called because the callback may start another cut-scene, which assigns
        // AnimationNode while the callback is still running.
        std::function<void()> done = AnimationNode;
        done();
    }
}

void FinishSchool::SkipAnimation() {
    FinishSchoolAnimationPoint* point = NowPoint();
    // Cleanup is not done here: it is left to AnimationEnd, the callback that PlayEvent handed to
    // the flight.
    if (!isPlay || !point || !point->cameraTween || !point->cameraTween->isPlaying) return;
    engine::report_event("school cut-scene skipped");
    // Ending a segment starts the next one, so one pass in order ends them all.
    const std::vector<std::shared_ptr<AnimationInfo>> segments = point->cameraTween->animList;
    // The conditions are tested again on each pass, because ending a segment changes which one is
    // playing and may finish the whole flight.
    for (const std::shared_ptr<AnimationInfo>& segment : segments)
        if (segment && segment->nowPlaying && point->cameraTween && point->cameraTween->isPlaying)
            point->cameraTween->End();
}

// Varies only the y angle, by up to 10 either way and independently of randomRotationValue: 90
// becomes a value from 80 to 100.
engine::Vector3 FinishSchool::RandomRotationAngle(const engine::Vector3& rota) {
    return {rota.x, Rng().range(rota.y - 10.0f, rota.y + 10.0f), rota.z};
}

/*
 * Keeps the wanted time scale apart from the one the engine runs at, so that pausing never loses
 * it. Setters and locks change the state of one shared manager, and update brings the engine into
 * line with it every frame. A new lock therefore shows in scale() at once, but reaches the engine
 * in the next update.
 */
#include "frame/time/TimeManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Report.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"

ENGINE_CLASS(TimeManager, engine::Behaviour, "TimeManager") {
    c.field("preTimeScale", &TimeManager::preTimeScale);
    c.field("initialised", &TimeManager::initialised);
    c.field("willDestroy", &TimeManager::willDestroy);
    c.method("Init", &TimeManager::Init);
}

engine::Ref<TimeManager> TimeManager::instance;
bool TimeManager::dontDestroyOnLoad = true;
std::recursive_mutex TimeManager::instanceLock;

namespace {
engine::StaticReset reset_time_manager([] {
    TimeManager::instance = nullptr;
    TimeManager::dontDestroyOnLoad = true;
});

// This is the scale the engine runs at now, which can differ from TimeManager::scale() until the
// next update.
float engine_scale() { return engine::Engine::current().time().time_scale(); }
// The game clock stopping and going again is what a player sees as the game
// pausing and resuming: each is a report line.
void set_engine_scale(float value) {
    // The old state is read before the write, so only a crossing of 0 is reported: 1 to 0.5
    // reports nothing, 1 to 0 reports "paused", and the repeated 0 of a long pause stays silent.
    const bool was_stopped = engine_scale() <= 0.0f;
    engine::Engine::current().time().set_time_scale(value);
    const bool stopped = value <= 0.0f;
    if (stopped != was_stopped) engine::report_event(stopped ? "paused" : "resumed");
}
} // namespace

float TimeManager::scale() {
    TimeManager* m = GetInstance();
    return m->lockTimeFreezeItems.empty() ? m->preTimeScale : 0.0f;
}

void TimeManager::set_scale(float value) {
    TimeManager* m = GetInstance();
    // Stored even while locked: setting 0.5 during a pause leaves the engine at 0, and update
    // applies 0.5 once the locks are gone.
    m->preTimeScale = value;
    if (m->lockTimeFreezeItems.empty() && engine_scale() != value) set_engine_scale(value);
}

// Also true without a lock when the wanted scale itself is 0.001 or less.
bool TimeManager::IsTimeFreeze() { return scale() <= 0.001f; }

void TimeManager::FreezeTime(engine::GameObject* item) { GetInstance()->AddLockTimeFreezeItem(item); }

void TimeManager::UnFreezeTime(engine::GameObject* item) {
    if (TimeManager* m = instance.get()) m->RemoveLockTimeFreezeItem(item);
}

TimeManager* TimeManager::UnSafeInstance() { return instance.get(); }

// Adopts the first manager found in the scenes and destroys the objects of the others; one is
// created only when none is found.
TimeManager* TimeManager::GetInstance() {
    if (TimeManager* m = instance.get()) return m;
    std::lock_guard<std::recursive_mutex> guard(instanceLock);
    auto found = engine::find_objects_of_type<TimeManager>();
    if (!found.empty()) {
        instance = found.front();
        for (std::size_t i = 1; i < found.size(); ++i) engine::destroy(found[i]->game_object());
    }
    if (!instance) {
        engine::GameObject* go = engine::GameObject::create("TimeManager");
        TimeManager* m = go->add_component<TimeManager>();
        instance = m;
        // Does nothing if awake has already initialised the new manager, because Init runs once.
        m->Init();
    }
    return instance.get();
}

// An object holds at most one lock, however often it asks, so a single release is enough.
void TimeManager::AddLockTimeFreezeItem(engine::GameObject* item) {
    auto it = std::find_if(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(),
                           [item](const engine::Ref<engine::GameObject>& r) { return r.refers_to(item); });
    if (it == lockTimeFreezeItems.end()) lockTimeFreezeItems.emplace_back(item);
}

void TimeManager::RemoveLockTimeFreezeItem(engine::GameObject* item) {
    auto it = std::find_if(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(),
                           [item](const engine::Ref<engine::GameObject>& r) { return r.refers_to(item); });
    if (it != lockTimeFreezeItems.end()) lockTimeFreezeItems.erase(it);
}

void TimeManager::Init() {
    if (initialised) return;
    initialised = true;
    // Takes over the scale already running, so creating a manager does not change the game's
    // speed.
    preTimeScale = engine_scale();
    game_object()->set_name("TimeManager");
}

void TimeManager::awake() {
    if (instance && instance.get() != this) {
        // Marks the duplicate first, so that its update leaves the engine's scale alone while it
        // waits to be destroyed.
        willDestroy = true;
        engine::destroy(game_object());
        return;
    }
    if (!instance) {
        instance = this;
        Init();
    }
    if (dontDestroyOnLoad) engine::dont_destroy_on_load(instance->game_object());
}

void TimeManager::update() {
    if (willDestroy) return;
    if (!lockTimeFreezeItems.empty()) {
        set_engine_scale(0.0f);
        // Locks whose object has gone stop counting; the scale stays 0 this frame.
        std::erase_if(lockTimeFreezeItems, [](const engine::Ref<engine::GameObject>& r) { return !r; });
        return;
    }
    // Reached only with no locks left, so this is where a pause ends, and where a scale changed
    // behind the manager's back is put back.
    float wanted = preTimeScale;
    if (engine_scale() != wanted) {
        set_engine_scale(wanted);
        engine::log_info("Fix TimeSale :" + engine::text::to_text(wanted));
    }
}

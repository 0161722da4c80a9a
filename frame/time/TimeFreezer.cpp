/*
 * Turns a component's enabling and disabling into taking and releasing a TimeManager lock. The
 * instance calls pass the component's own object as the lock's key, and the Check methods first
 * test a flag or the active scene's name.
 */
#include "frame/time/TimeFreezer.h"

#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneManager.h"
#include "frame/time/TimeManager.h"

ENGINE_CLASS(TimeFreezer, engine::Behaviour, "TimeFreezer") {
    c.field("alwaysFreeze", &TimeFreezer::alwaysFreeze);
    c.field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze);
    // The casts pick the overloads without arguments, as static ones with the same names exist.
    c.method("FreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::FreezeTime));
    c.method("UnFreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::UnFreezeTime));
    c.method("CheckFreezeTime", &TimeFreezer::CheckFreezeTime);
    c.method("CheckUnFreezeTime", &TimeFreezer::CheckUnFreezeTime);
}

void TimeFreezer::FreezeTime() { FreezeTime(game_object()); }
void TimeFreezer::UnFreezeTime() { UnFreezeTime(game_object()); }
void TimeFreezer::FreezeTime(engine::GameObject* item) { TimeManager::FreezeTime(item); }
void TimeFreezer::UnFreezeTime(engine::GameObject* item) { TimeManager::UnFreezeTime(item); }

void TimeFreezer::CheckFreezeTime() {
    if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

// Looks at alwaysUnFreeze, not alwaysFreeze, and tests the scene active at this moment.
void TimeFreezer::CheckUnFreezeTime() {
    if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

// Keyword "level" matches scene "Level_03", since both are upper-cased. An empty keyword list
// matches nothing.
bool TimeFreezer::CheckSceneKeywords() const {
    engine::Scene* scene = engine::Engine::current().scenes().active_scene();
    std::string name = engine::text::to_upper(scene ? scene->name() : std::string());
    for (const auto& keyword : freezeTimeSceneKeywords)
        if (engine::text::contains(name, engine::text::to_upper(keyword))) return true;
    return false;
}

void TimeFreezer::on_enable() { CheckFreezeTime(); }
void TimeFreezer::on_disable() { CheckUnFreezeTime(); }

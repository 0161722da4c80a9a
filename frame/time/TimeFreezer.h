#pragma once
// A pause lock held by a window or overlay: enabling the component takes the
// lock for its own object (always, or in scenes whose name contains one of the
// keywords), disabling it releases the lock under the same rule.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class TimeFreezer : public engine::Behaviour {
    ENGINE_COMPONENT(TimeFreezer)
public:
    bool alwaysFreeze = false;
    bool alwaysUnFreeze = false;
    std::vector<std::string> freezeTimeSceneKeywords;

    // Take / release the lock for this object, unconditionally.
    void FreezeTime();
    void UnFreezeTime();
    static void FreezeTime(engine::GameObject* item);
    static void UnFreezeTime(engine::GameObject* item);
    void CheckFreezeTime();
    void CheckUnFreezeTime();
    // The active scene's name contains one of the keywords, ignoring case.
    bool CheckSceneKeywords() const;

    void on_enable() override;
    void on_disable() override;
};

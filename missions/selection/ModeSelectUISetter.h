#pragma once
// Shows the interface objects of the current mode, anywhere in a scene, and
// keeps them right when the mode changes (the notification "SetModeUI"):
// each entry names a mode button; the entries whose mode is current have
// their objects shown and their set-up actions run, the others are hidden,
// and the last current entry's widget tween snaps to its shown state.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class ModeSelectBaseButton;

class ModeSelectUISetter : public engine::Behaviour {
    ENGINE_COMPONENT(ModeSelectUISetter)
public:
    struct ModeItems {
        engine::Ref<ModeSelectBaseButton> modeType;
        std::vector<std::function<void()>> initAction;
        std::vector<engine::Ref<engine::GameObject>> items;
        std::string showTweenName = "ModeShow_";

        bool IsCurrentMode() const;
        void InvokeInit() const;
    };

    bool setInAwake = false;
    std::vector<bool> flags;
    std::vector<ModeItems> modeItems;

    void awake() override;
    void start() override;
    void on_destroy() override;
    void SetModeUI();
    void SetModeUI(const std::vector<bool>& entryFlags, bool all);
};

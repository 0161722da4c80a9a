#pragma once
// The mode selection panel ("ModesSelectPanel"): which mode button is chosen,
// the panel's own show and hide tween ("ModelPanel") and the choice kept in
// "LastChooseModeIndex". Play runs the chosen button's mode.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ModeSelectBaseButton;

class ModeSelect : public engine::Behaviour {
    ENGINE_COMPONENT(ModeSelect)
public:
    static constexpr const char* LastChooseModeIndexPrefKey = "LastChooseModeIndex";
    static bool isFirstShowUp;

    bool autoHideInStart = true;
    bool initWithLockMode = false;
    bool onlyFirstShowInitWithLockMode = false;
    bool initWithLastMode = false;
    engine::Ref<ModeSelectBaseButton> currentModeButton;
    std::vector<engine::Ref<ModeSelectBaseButton>> modeList;

    static int LastChooseModeIndex();
    static void set_LastChooseModeIndex(int value);

    void start() override;
    void TogglePanel(bool show) { TogglePanel(show, false); }
    void TogglePanel(bool show, bool init);
    void InitSelect();
    void OnModeSelect(ModeSelectBaseButton* button) { OnModeSelect(button, false); }
    void OnModeSelect(ModeSelectBaseButton* button, bool forceFresh);
    void OnPlayCurrentSeelctMode();
};

#pragma once
// One tab of the garage screen: the state it stands for, its button and
// tweens, the sound of an item change and the notifications that repaint the
// previews (owned item applied / locked item only previewed). The static
// ChangeToState switches every tab's button and tweens to a target state.

#include <string>
#include <vector>

#include "engine/core/Ref.h"

class ThreeStateButton;

enum class GarageState : int { Overview = 0, WheelCustom = 1, PaintCustom = 2, UpgradeCustom = 3, CustomMenu = 4 };

const char* to_text(GarageState state);

struct CustomTypeConfig {
    GarageState customType = GarageState::Overview;
    engine::Ref<ThreeStateButton> customButton;
    bool withoutTween = false;
    bool ignorePreState = false;
    std::string customPanelTweenId;
    std::string customButtonTweenId;
    std::string changeDataSoundEffect;
    std::string refreshDataMessage;
    std::string refreshTempDataMessage;

    static void ChangeToState(const std::vector<CustomTypeConfig>& configs, GarageState state);
    // The first record of the state; none when absent.
    static const CustomTypeConfig* GetCustomConfig(const std::vector<CustomTypeConfig>& configs, GarageState state);
    // Each text followed by ",".
    static std::string GetString(const std::vector<std::string>& texts);
};

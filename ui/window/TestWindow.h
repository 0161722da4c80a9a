#pragma once
// The menu buttons of a scene that uses the window registry: the help button
// opens and closes the settings window (the button's look, the "unlockbg"
// tween and the settings objects follow), the daily-bonus button toggles the
// daily-bonus window with its mask, and the garage button closes the shop.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ClickChangeSprite;

class TestWindow : public engine::Behaviour {
    ENGINE_COMPONENT(TestWindow)
public:
    engine::Ref<ClickChangeSprite> settingobj;
    engine::Ref<engine::GameObject> Mask;
    std::vector<engine::Ref<engine::GameObject>> SettingHideOBJ;
    std::vector<engine::Ref<engine::GameObject>> LevelsHideOBJ;
    std::vector<engine::Ref<engine::GameObject>> ShopHideOBJ;
    static engine::Ref<TestWindow> test;

    void OpenHelp();
    void OpenDaily();
    void OpenGarage();
    void OpenShop(engine::GameObject* button) {}
    void OpenLevelWindow() {}
    void HideSettingOBJ(bool flag);
    void HideLevelOBJ(bool flag);
    void HideShopOBJ(bool flag);

    void awake() override;
};

/*
 * Switches a button's look through two separate settings of its red point. Choosing swaps the two
 * state objects and enables or disables the red point's image, while lighting switches the red
 * point's object. Because neither touches the other's setting, a light set while the button is
 * chosen appears once it is no longer chosen. The list forms apply the single-button calls to each
 * present entry.
 */
#include "ui/controls/ThreeStateButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "garage/UnlockTypePanel.h"

ENGINE_CLASS(ThreeStateButton, engine::Behaviour, "ThreeStateButton") {
    c.field("choosed", &ThreeStateButton::choosed);
    // The cast picks the single-button overload, since the static list forms share the name.
    c.method("SetChoosed", static_cast<void (ThreeStateButton::*)(bool)>(&ThreeStateButton::SetChoosed));
    c.method("SetResPoint", static_cast<void (ThreeStateButton::*)(bool)>(&ThreeStateButton::SetResPoint));
    c.method("SetLight", static_cast<void (ThreeStateButton::*)(bool)>(&ThreeStateButton::SetLight));
}

void ThreeStateButton::SetChoosed(bool setChoosed) {
    UnlockTypePanel::ToggleOjectActive(selectedObj.get(), setChoosed);
    UnlockTypePanel::ToggleOjectActive(unSelectedObj.get(), !setChoosed);
    // Only the image is switched; the object's active state must survive, as it holds the light.
    if (redPoint) redPoint->set_enabled(!setChoosed);
    choosed = setChoosed;
}

void ThreeStateButton::SetResPoint(bool setEnable) {
    if (redPoint) redPoint->game_object()->set_active(setEnable);
}

void ThreeStateButton::SetLight(bool isLight) {
    if (redPoint) UnlockTypePanel::ToggleOjectActive(redPoint->game_object(), isLight);
}

void ThreeStateButton::SetChoosed(const std::vector<engine::Ref<ThreeStateButton>>& list, bool setChoosed) {
    for (const auto& b : list)
        if (b) b->SetChoosed(setChoosed);
}

// The flag comes first here, unlike in the list form, so that the buttons can follow in braces;
// null entries are skipped.
void ThreeStateButton::SetChoosed(bool flag, std::initializer_list<ThreeStateButton*> array) {
    for (ThreeStateButton* b : array)
        if (b) b->SetChoosed(flag);
}

void ThreeStateButton::SetResPoint(const std::vector<engine::Ref<ThreeStateButton>>& list, bool setEnable) {
    for (const auto& b : list)
        if (b) b->SetResPoint(setEnable);
}

void ThreeStateButton::SetLight(const std::vector<engine::Ref<ThreeStateButton>>& list, bool isLight) {
    for (const auto& b : list)
        if (b) b->SetLight(isLight);
}

void ThreeStateButton::SetLight(bool flag, std::initializer_list<ThreeStateButton*> array) {
    for (ThreeStateButton* b : array)
        if (b) b->SetLight(flag);
}

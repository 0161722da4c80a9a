/*
 * Each frame, update runs a chain of early returns, and only an Escape press that passes them all
 * clones the exit template. The mark read from BackKeyButton is there only if that component
 * updated earlier in the same frame, so the order of updates matters.
 */
#include "ui/title/CheckExitGame.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "frame/scenes/SceneLoading.h"
#include "frame/sdk/SDKManager.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "services/promotion/QuenvoManagers.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/title/BackKeyButton.h"
#include "ui/widget/WidgetManager.h"

ENGINE_CLASS(CheckExitGame, engine::Behaviour, "CheckExitGame") {
    c.field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog);
}

void CheckExitGame::update() {
    // Tested before the key, so a scene without the template reports it on every frame and not
    // just on a press.
    if (!exitGameTemplate) {
        engine::log_error(game_object()->name() + " --> Null ExitGame Template", game_object());
        return;
    }
    if (!engine::input().get_key_down(engine::KeyCode::Escape)) return;
    if (SceneLoading::GetCurrentSceneName().find("Loading") != std::string::npos) return;
    // One exit dialog at a time: the handle set at the end blocks further presses.
    if (exitGameInstance) return;
    // A panel or dialog open, or a back step taken this frame: the key stepped back, not out.
    if (BackKeyButton::HandledThisFrame() || DialogReport::TopDialog()) return;
    if (Orvane::Widget::WidgetManager* widgets = Orvane::Widget::WidgetManager::Instance();
        widgets && widgets->nowStackSize() > 0)
        return;
    if (Quenvo::QuenvoManagers* promotion = Quenvo::QuenvoManagers::Instance(); promotion && promotion->InShowingPromotMoregames()) {
        return;
    }
    if (Quenvo::PromotMoreGamesList* list = Quenvo::PromotMoreGamesList::Instance(); list && list->InShowingPromotMoregameList()) {
        return;
    }
    // The dialog does not wait for the advert, and without an SDK manager it opens all the same.
    if (showAdaBeforeDialog) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
    }
    engine::GameObject* dialog = engine::instantiate(*exitGameTemplate);
    // The handle stays unset when no copy was made, so the next press tries again.
    if (!dialog) return;
    dialog->set_name("ExitGame");
    exitGameInstance = dialog;
}

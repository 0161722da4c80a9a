/*
 * Draws a map card from its data row and handles choosing and unlocking it. The cards share the
 * user's current scene as the choice: a tap or an unlock writes it and posts "FreashSceneChoose",
 * and each card then compares its own key with it. The chosen card answers with "FreashInfo",
 * updates the map preview and takes its unlock controls to the anchors. LoadData has to run first,
 * since the other steps depend on the row it finds.
 */
#include "missions/selection/SceneButton.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/SceneDataData.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/Loading.h"
#include "garage/UnlockTypePanel.h"
#include "missions/selection/MapViewInfo.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/tween/UITween.h"
#include "ui/window/GameWindowInterface.h"

ENGINE_CLASS(SceneButton, SDKComponent, "SceneButton") {
    c.method("FreashSceneChoose", &SceneButton::FreashSceneChoose);
    c.method("OnClick", &SceneButton::OnClick);
    c.method("OnBuy", &SceneButton::OnBuy);
    c.method("BuyYes", &SceneButton::BuyYes);
    c.method("WhyNoAd", &SceneButton::WhyNoAd);
    c.method("GoShop", &SceneButton::GoShop);
}

namespace {
std::string upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char may hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Skips the call when the object already has the wanted state.
void shown(engine::Component* c, bool flag) {
    if (c && c->game_object()->active_self() != flag) c->game_object()->set_active(flag);
}
void shown(engine::GameObject* go, bool flag) {
    if (go && go->active_self() != flag) go->set_active(flag);
}

void move_to(engine::GameObject* go, const engine::Vector3& at) {
    if (go) go->transform()->set_position(at);
}
} // namespace

void SceneButton::awake() { engine::notifications().add_observer(this, "FreashSceneChoose"); }

void SceneButton::on_destroy() { engine::notifications().remove_observer(this); }

// A key without a row leaves data null, and the card then ignores taps and refreshes. Unlocked
// calls this again to redraw the card, so it must stay repeatable.
void SceneButton::LoadData(const std::string& key) {
    data = DataExtensions::TryGetCustom<SceneDataData>(key);
    if (!data) return;
    if (view) view->set_sprite(UnlockTypePanel::GetIcon("Icon/" + data->viewImage()));
    const bool on_sale = IsOnSale(data->Key());
    if (needCoin) needCoin->set_text(on_sale ? std::to_string(data->money()) : "Not on sale");
    if (sceneName) sceneName->set_text(upper(data->sceneShowName()));
    const bool locked = !data->isunlock();
    if (view) view->set_color(locked ? engine::Color{0.5f, 0.5f, 0.5f, 0.5f} : engine::Color{1, 1, 1, 1});
    if (lockImage) shown(lockImage.get(), locked);
    // Both controls need a map that is locked and on sale, so they vanish after the unlock and
    // never appear for a map not on sale.
    shown(buyButton.get(), locked && on_sale);
    shown(buyButton2.get(), locked && on_sale);
    // The unlock controls are placed freely: they leave the card for its parent.
    engine::Transform* parent = game_object()->transform()->parent();
    for (engine::GameObject* b : {buyButton.get(), buyButton2.get()})
        if (b && parent && b->transform()->parent() != parent) b->transform()->set_parent(parent, true);
}

// The loop returns at the first key other than "scene1", so key order decides. With scene1, scene2
// and scene3, scene2 gives true and scene3 false.
bool SceneButton::IsOnSale(const std::string& key) {
    if (key == "scene1") return true;
    for (const std::string& other : Main::Sington()->GetKeysBySchema("SceneData"))
        if (other != "scene1") return other == key;
    return false;
}

bool SceneButton::IsChosen() const {
    auto user = Main::Sington()->GetUserData();
    return data && user && user->nowScene() == data->Key();
}

void SceneButton::FreashSceneChoose() {
    if (!data) return;
    const bool chosen = IsChosen();
    if (outLine) shown(outLine.get(), chosen);
    if (chosen) {
        // Tells the map screen which card is chosen; it takes the card from the sender.
        engine::notifications().post("FreashInfo", this);
        engine::GameObject* first = engine::GameObject::find("BuyPosition1");
        engine::GameObject* second = engine::GameObject::find("BuyPosition2");
        if (first) move_to(buyButton.get(), first->transform()->position());
        if (second) move_to(buyButton2.get(), second->transform()->position());
        if (auto* preview = engine::find_object_of_type<MapViewInfo>())
            preview->Show(UnlockTypePanel::GetIcon("Icon/" + data->viewImage()), upper(data->sceneShowName()),
                          !data->isunlock());
        // The lock button's tween follows the chosen map only, so the other cards leave it alone.
        if (data->isunlock()) UITween::HideTween("LockMapButton");
        else UITween::ShowTween("LockMapButton");
    } else {
        // The controls of a card that isn't chosen are parked far below the screen instead of
        // being switched off, which keeps the active state LoadData gave them.
        move_to(buyButton.get(), {0, -100000, 0});
        move_to(buyButton2.get(), {0, -100000, 0});
    }
}

void SceneButton::OnClick() {
    if (!data) return;
    // Both conditions are needed to go on: a locked map that is already chosen is merely chosen
    // again.
    if (data->isunlock() && IsChosen()) {
        Loading::LoadScene("Garage", "Loading");
        return;
    }
    if (auto user = Main::Sington()->GetUserData()) user->set_nowScene(data->Key());
    engine::notifications().post("FreashSceneChoose", this);
}

void SceneButton::OnBuy() {
    if (data && !IsOnSale(data->Key())) return;
    // The answer arrives by method name, so "BuyYes" must match the name registered above; the
    // same holds for "GoShop".
    InfoWindowsCtrl::AddInfo(game_object(), "Do you wanna unlock this MAP?", "BuyYes");
}

void SceneButton::BuyYes() {
    auto user = Main::Sington()->GetUserData();
    if (!data || !user) return;
    // Checked again here because the answer comes after the question, and the map may have been
    // unlocked in between.
    if (data->isunlock() || !IsOnSale(data->Key())) {
        engine::log_error("Map " + data->Key() + " is not for sale", this);
        return;
    }
    // Having exactly the price is enough: at a price of 500, 500 coins buy the map and 499 lead to
    // the shop question.
    if (user->money() < data->money()) {
        InfoWindowsCtrl::AddInfo(game_object(), "Not enough cash!\nDo you wanna buy some?", "GoShop");
        return;
    }
    // The price and the map are saved as one.
    engine::Prefs::Transaction purchase(engine::prefs());
    {
        // The reason lives only in this inner block, so it covers the payment and nothing that
        // Unlocked does.
        MoneyReason why("map");
        Main::PayMoeny(data->money(), false);
    }
    Unlocked();
}

// The advert replaces the price, so no coins are taken, but a map not on sale is still refused.
void SceneButton::OnRewardAdCompleted() {
    if (!data) return;
    if (!IsOnSale(data->Key())) {
        engine::log_error("Map " + data->Key() + " is not for sale", this);
        return;
    }
    Unlocked();
}

// The order matters: LoadData redraws from the unlock flag, and the cards answering the
// notification compare with the scene stored for the user. Both must be written before those
// calls.
void SceneButton::Unlocked() {
    data->set_isunlock(true);
    if (auto user = Main::Sington()->GetUserData()) user->set_nowScene(data->Key());
    LoadData(data->Key());
    engine::AudioManager::play_sound("Buy");
    engine::notifications().post("FreashSceneChoose", this);
}

void SceneButton::WhyNoAd() {
    InfoWindowsCtrl::AddInfo(game_object(), "No Ad Available\n PLEASE CHECK YOUR INTERNET CONNECTION", "", true);
}

void SceneButton::GoShop() { GameWindowInterface::OpenWindow(GameWindow::Shop); }

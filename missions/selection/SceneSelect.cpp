/*
 * Builds the map cards and follows the chosen one. At start it fills a card for each map key, then
 * asks the cards to refresh; the chosen card replies with "FreashInfo", which sets nowButton and
 * the description. Later choices take the same route, so this class never works out the choice
 * itself.
 */
#include "missions/selection/SceneSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/notify/Notification.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/SceneDataData.h"
#include "frame/scenes/ChangeScene.h"
#include "frame/scenes/Loading.h"
#include "missions/selection/LevelListMaker.h"
#include "missions/selection/SceneButton.h"
#include "ui/animation/UnlockAnimate.h"

ENGINE_CLASS(SceneSelect, engine::Behaviour, "SceneSelect") {
    c.method("FreashInfo", &SceneSelect::FreashInfo);
    c.method("Sake", &SceneSelect::Sake);
    c.method("OnBack", &SceneSelect::OnBack);
    c.method("OnNext", &SceneSelect::OnNext);
}

void SceneSelect::start() {
    if (!sceneCreator) {
        engine::log_error("SceneSelect has no card maker", this);
        return;
    }
    const std::vector<std::string> keys = Main::Sington()->GetKeysBySchema("SceneData");
    const auto cards = sceneCreator->MakeList(static_cast<int>(keys.size()));
    // The two bounds guard against a card list shorter or longer than the key list.
    for (std::size_t i = 0; i < cards.size() && i < keys.size(); ++i)
        if (cards[i])
            if (SceneButton* card = cards[i]->get_component<SceneButton>()) {
                // Loading comes before the renaming below, which gives the third card's controls
                // the ending "_2".
                card->LoadData(keys[i]);
                // The unlock controls leave their card for the list: each keeps its card's number.
                for (engine::GameObject* control : {card->buyButton.get(), card->buyButton2.get()})
                    if (control) control->set_name(control->name() + "_" + std::to_string(i));
            }
    // The observer must be in place before the post, or the chosen card's first reply would be
    // missed and nowButton would stay empty.
    engine::notifications().add_observer(this, "FreashInfo");
    engine::notifications().post("FreashSceneChoose", this);
}

void SceneSelect::on_destroy() { engine::notifications().remove_observer(this); }

void SceneSelect::FreashInfo(const engine::Notification& notification) {
    SceneButton* card = notification.sender_as<SceneButton>();
    // A notification not sent by a card changes nothing, so the last chosen card stays.
    if (!card) return;
    nowButton = card;
    if (info && card->data) info->set_text(card->data->info());
}

void SceneSelect::Sake() {
    // Empty until a chosen card has reported itself.
    if (!nowButton) return;
    if (auto* shake = nowButton->get_component<UnlockAnimate>()) shake->shake();
}

void SceneSelect::OnBack() { ChangeScene::StartChange("Cover", 2); }

void SceneSelect::OnNext() { Loading::LoadScene("Garage", "Loading"); }

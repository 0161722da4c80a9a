/*
 * Links the stars under StarRoot to this panel, repaints them as the pointer moves and ends the
 * prompt once a choice is made. start() has to run before the stars answer, because it gives the
 * StarButtons their index and Handler; their hover calls come back with that index and go through
 * SetStars.
 */
#include "services/rateme/StarHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "frame/sdk/SDKManager.h"
#include "services/analytics/AppInfos.h"
#include "services/rateme/RatemeLevelHandler.h"
#include "services/rateme/StarButton.h"
#include "ui/dialogs/MessageBox.h"

namespace DunvikGames::Rateme {

ENGINE_CLASS(StarHandler, engine::Behaviour, "StarHandler") {
    c.method("HoverStar", &StarHandler::HoverStar);
    c.method("HoverExitStar", &StarHandler::HoverExitStar);
    c.method("StarClicked", &StarHandler::StarClicked);
    c.method("NeverClicked", &StarHandler::NeverClicked);
    c.method("MaybeClicked", &StarHandler::MaybeClicked);
}

namespace {

// The level handler is told first, so it hears of the end even when there is no MessageBox to
// close.
void end_prompt() {
    RatemeLevelHandler::GetInstance()->OnRatemeDialogClose();
    if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
}

} // namespace

void StarHandler::start() {
    engine::GameObject* root = StarRoot.get();
    if (!root) {
        engine::log_error("StarHandler has no StarRoot: the stars do not answer", this);
        return;
    }
    engine::Transform* stars = root->transform();
    for (int i = 0; i < stars->child_count(); ++i) {
        engine::GameObject* star = stars->get_child(i)->game_object();
        auto* button = star->get_component<StarButton>();
        if (!button) {
            engine::log_error("The star \"" + star->name() + "\" has no StarButton", this);
            continue;
        }
        // The child's position, not a count of linked stars: if child 1 has no StarButton, child 2
        // still gets 2, the position SetStars paints up to.
        button->ID = i;
        button->Handler = this;
    }
}

void StarHandler::SetStars(int id, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::GameObject* root = StarRoot.get();
    if (!root) return;
    engine::Transform* stars = root->transform();
    // With five stars, id 2 paints 0 to 2 and id 9 stops at 4; with no children last is -1 and
    // nothing is painted.
    const int last = std::min(id, stars->child_count() - 1);
    for (int i = 0; i <= last; ++i)
        if (auto* image = stars->get_child(i)->game_object()->get_component<engine::Image>())
            image->set_sprite(sprite);
}

void StarHandler::HoverStar(int id) { SetStars(id, SelectedSprite); }

// Clears from star 0 up, so on a move from star 3 to star 2 the exit must arrive before the enter,
// or the newly lit stars go dark.
void StarHandler::HoverExitStar(int id) { SetStars(id, UnselectedSprite); }

void StarHandler::StarClicked() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowGameRatePage();
    else engine::log_error("No SDK hub: the rate page cannot open", this);
    end_prompt();
}

void StarHandler::NeverClicked() {
    SDKManager* hub = SDKManager::Instance();
    if (AppInfos* app = hub ? hub->appInfos.get() : nullptr) app->set_IsRatemeDisabled(true);
    else engine::log_error("No AppInfos on the SDK hub: \"never\" cannot be kept", this);
    end_prompt();
}

void StarHandler::MaybeClicked() { end_prompt(); }

} // namespace DunvikGames::Rateme

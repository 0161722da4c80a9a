#pragma once
// The menus' button for the maker's other games: one of two looks by whether
// the more-games list can show now; releasing it opens more games (the list,
// or the publisher's store page). A button with `openMoreGamesPanel` opens the
// two-tab more-games panel instead of the list once the promoted games are in.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"

namespace Quenvo {

class MoreGameButton : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(MoreGameButton)
public:
    bool currentPromotFlag = false;
    engine::Ref<engine::GameObject> promotStateObject;
    engine::Ref<engine::GameObject> unPromotStateObject;
    std::string analyticsKeyWord;
    bool showPublisherPage = false;
    bool openMoreGamesPanel = false;

    static void OpenMoreGames(bool publisherPageFlag, const std::string& keyWord);
    void OpenMoreGames();
    void FreshPromotState();
    void SetStateObject();
    static void ToggleActive(engine::GameObject* item, bool flag);

    void on_pointer_up(engine::PointerEventData& data) override { OpenMoreGames(); }
    void start() override { FreshPromotState(); }
    void update() override { FreshPromotState(); }
};

} // namespace Quenvo

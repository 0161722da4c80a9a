#pragma once
// The full-screen list of the maker's other games, shown before the first
// scene opens and when the player asks for more games. It decides within a
// time-out whether it can be shown: when it can, it is displayed and the
// caller's success action runs when it closes; when it cannot, the failure
// action runs, so that the caller goes on. The list is ready once the
// cross-promotion manager has its promoted games.
//
// Its pause lock is the TimeFreezer on the visible root item, so the game is
// frozen only while the list is displayed, never while it waits hidden.
// The time-out runs on real time.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/promotion/PromotTypes.h"
#include "frame/time/TimeFreezer.h"

namespace Quenvo {

class PromotMoreGamesList : public engine::Behaviour {
    ENGINE_COMPONENT(PromotMoreGamesList)
public:
    static engine::Ref<PromotMoreGamesList> _instance;
    bool destroyToClose = true;
    engine::Ref<TimeFreezer> timeFreezer;
    float hideItemDelay = 0.5f;
    engine::Ref<engine::GameObject> rootItem;
    bool waitForOtherAction = true;
    bool readyToShow = false;
    std::function<void()> _showSuccessCallback;
    std::function<void()> _showFailCallback;
    float defaultMaxTimeout = 10.0f;
    float currentMaxTimeout = 0.0f;
    bool inCheckShowTimeoutCondition = true;
    float startCheckTime = 0.0f;
    float currentCheckTime = 0.0f;
    // Texts that show this game's own product name, set when the list is made.
    std::vector<engine::Ref<engine::Text>> gameTitles;
    // Readiness also needs the first games' resources downloaded, by orientation.
    struct ResourceReadyConfig {
        int gameCount = 0;
        std::vector<PromotResourceType> resourceTypes;
    };
    bool requireResourceReady = false;
    std::vector<ResourceReadyConfig> landscapeResourceReadyConfig, portraitResourceReadyConfig;

    // The live list, else a copy of the object template "PromotMoreGamesList",
    // kept across scene loads; none when the template is missing.
    static PromotMoreGamesList* Instance();
    bool InShowingPromotMoregameList() const;
    void InitWithCheckTimeout();
    void InitWithCheckTimeout(float maxTimeoutDuratio);
    void ShowAndCheckAfterTimeout(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback);
    void ShowAndCheckRightNow(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback) {
        ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), true);
    }
    void ShowAndCheck(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback,
                      bool forceTimeOut);
    void CloseGameList();
    void DisplayGameList();
    void HideItems();
    bool CheckGameListReadyToShow() const;
    bool CheckGameResouceReadyCondition() const;
    // Re-checks `readyToShow` against the manager's lists as they stand now,
    // so that the menus' more-games badges follow a later fetch or refresh;
    // a list on screen stays ready until it closes. Answers the flag.
    bool FreshReadyToShow();
    // False when no promotion service is configured: the list then answers
    // with its failure at once instead of waiting out its time-out.
    bool CanEverBeReady() const;
    void SetGameTitles();


    void update() override;

private:
    engine::Routine HideItemsLater(float seconds);
    void SetRootActive(bool active);
};

} // namespace Quenvo

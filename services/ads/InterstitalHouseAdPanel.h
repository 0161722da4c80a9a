#pragma once
// The new-game panel of a scene: it would show a preloaded house interstitial
// (a picture with a link to a game). The SDK hub offers no preloaded house
// interstitial, so Show takes the not-ready path: it opens the more-games page
// instead, or (without showMoreGamesWhileNoReady) shows the panel in its
// not-ready look.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "services/analytics/AnalyticsEvent.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
} // namespace engine

class InterstitalHouseAdPanel : public AnalyticsEvent {
    ENGINE_COMPONENT(InterstitalHouseAdPanel)
public:
    static engine::Ref<InterstitalHouseAdPanel> instance;

    engine::Ref<engine::GameObject> itemRoot;
    engine::Ref<engine::Image> newGamePanelImage;
    bool setNativeSize = true;
    std::shared_ptr<engine::Sprite> newGamePanelImageSprite;
    std::string newGamePanelGameLink;
    std::vector<engine::Ref<engine::GameObject>> newGameReadyItems;
    std::vector<engine::Ref<engine::GameObject>> newGameNoReadyItems;
    std::function<void()> onCloseCallback;
    bool initHide = true;

    static void Show(const std::string& analyticsKeyWord, std::function<void()> actionAfterClose,
                     bool showMoreGamesWhileNoReady, bool showPublisherPage);
    void ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                           bool showPublisherPage);
    void TogglePanel(bool flag);
    void OnClickNewGame();
    void CloseNewGamesPanel();
    // Sets the object active when its flag differs; missing objects are skipped.
    static void ToggleOjectActive(engine::GameObject* item, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);

    void awake() override;
    void start() override;
    void on_destroy() override;
};

/*
 * Shows, fills and closes the scene's new-game panel. Callers use the static Show, which finds the
 * panel through the shared instance set in awake and passes the request to ShowNewGamesPanel. That
 * either opens the more-games page or switches on itemRoot with the ready or the not-ready items.
 * A click then opens the stored link, and closing hides itemRoot and runs the callback given to
 * Show. The initHide flag keeps start from hiding a panel that was already toggled.
 */
#include "services/ads/InterstitalHouseAdPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/houseadnew.h"

ENGINE_CLASS(InterstitalHouseAdPanel, AnalyticsEvent, "InterstitalHouseAdPanel") {
    c.field("setNativeSize", &InterstitalHouseAdPanel::setNativeSize);
    c.field("newGamePanelGameLink", &InterstitalHouseAdPanel::newGamePanelGameLink);
    c.field("initHide", &InterstitalHouseAdPanel::initHide);
    c.method("OnClickNewGame", &InterstitalHouseAdPanel::OnClickNewGame);
    c.method("CloseNewGamesPanel", &InterstitalHouseAdPanel::CloseNewGamesPanel);
}

engine::Ref<InterstitalHouseAdPanel> InterstitalHouseAdPanel::instance;

namespace {
// Drops the shared panel on an engine reset, so a new run does not start with the old one's.
engine::StaticReset reset_panel([] { InterstitalHouseAdPanel::instance = nullptr; });

std::string game_time_text() {
    return engine::text::to_text(static_cast<float>(engine::Engine::current().time().time()));
}
} // namespace

void InterstitalHouseAdPanel::awake() { instance = this; }

void InterstitalHouseAdPanel::on_destroy() {
    // Only the panel that is still registered clears the instance. If a second panel woke before
    // this one is destroyed, the second stays reachable.
    if (instance.get() == this) instance = nullptr;
}

// Hides the panel on its first start, unless it was shown, toggled or closed before. For example,
// a Show that comes before start clears initHide, so start returns and the panel stays open.
void InterstitalHouseAdPanel::start() {
    if (!initHide) return;
    initHide = false;
    ToggleOjectActive(itemRoot.get(), false);
}

void InterstitalHouseAdPanel::TogglePanel(bool flag) {
    initHide = false;
    ToggleOjectActive(itemRoot.get(), flag);
}

void InterstitalHouseAdPanel::Show(const std::string& analyticsKeyWord, std::function<void()> actionAfterClose,
                                   bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    InterstitalHouseAdPanel* panel = instance.get();
    if (!panel) {
        engine::log_error("Null InterstitalHouseAdPanel" + game_time_text());
        return;
    }
    // An empty keyword keeps the one the panel already has; any other replaces it for later events
    // as well.
    if (!analyticsKeyWord.empty()) panel->analyticsKeyWord = analyticsKeyWord;
    panel->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanel::ShowNewGamesPanel(std::function<void()> actionAfterClose,
                                                bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    // Replaces the callback of an earlier request even when the new one is null, so an old close
    // action is not carried over to this request.
    onCloseCallback = std::move(actionAfterClose);
    bool ready = SDKManager::GetPreLoadInterstitialAdsInfo(newGamePanelImageSprite, newGamePanelGameLink);
    if (ready) {
        if (engine::Image* img = newGamePanelImage.get()) {
            img->set_sprite(newGamePanelImageSprite);
            if (setNativeSize) img->set_native_size();
        }
    } else if (showMoreGamesWhileNoReady) {
        // The page takes the place of the panel: the return leaves itemRoot and both item groups
        // as they were and skips the event below.
        SDKManager::Instance()->OpenMoreGames(showPublisherPage, analyticsKeyWord);
        return;
    }
    // The two groups get opposite values, so the ready and the not-ready look do not show
    // together.
    ToggleOjectActive(newGameReadyItems, ready);
    ToggleOjectActive(newGameNoReadyItems, !ready);
    initHide = false;
    ToggleOjectActive(itemRoot.get(), true);
    if (sendAnalyticsEvnet)
        LogItemClickEvent(_houseAdNewsPanel,
                          analyticsKeyWord + "ready:" + (ready ? "True" : "False") + "GameLink:" + newGamePanelGameLink,
                          _clicked);
}

void InterstitalHouseAdPanel::OnClickNewGame() {
    // Sent before the link is checked, so clicks without a usable link are counted too.
    if (sendAnalyticsEvnet)
        LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink, _clicked);
    if (newGamePanelGameLink.empty()) {
        engine::log_info("New Game Panel Game Link : is empty . Should not have this event --> Time " +
                             game_time_text(),
                         this);
        return;
    }
    engine::log_info("New Game Panel Game Link :(" + newGamePanelGameLink + ") --> Time " + game_time_text(), this);
    // The link comes from data, so anything that fails this check is logged as an error and does
    // not reach open_url.
    if (!houseadnew::IsOpenableLink(newGamePanelGameLink)) {
        engine::log_error("New Game Panel Game Link is not an http or https address and is not opened", this);
        return;
    }
    engine::Engine::current().application().open_url(newGamePanelGameLink);
}

// The panel is hidden before the callback runs, so the callback finds it closed. A null callback
// is allowed and skipped.
void InterstitalHouseAdPanel::CloseNewGamesPanel() {
    initHide = false;
    ToggleOjectActive(itemRoot.get(), false);
    if (onCloseCallback) onCloseCallback();
}

void InterstitalHouseAdPanel::ToggleOjectActive(engine::GameObject* item, bool flag) {
    if (item && item->active_self() != flag) item->set_active(flag);
}

void InterstitalHouseAdPanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
    for (const auto& item : items) ToggleOjectActive(item.get(), flag);
}

/*
 * Decides whether the more-games list can be shown in time, shows it, and tells the caller how it
 * ended. InitWithCheckTimeout starts the clock with the root hidden; ShowAndCheck then stores the
 * callbacks and clears waitForOtherAction, which lets update act. From there update polls until
 * the list is ready or time runs out, and goes on to DisplayGameList or CloseGameList. readyToShow
 * links the steps: it selects the success or failure callback and decides how the list is put
 * away.
 */
#include "services/promotion/PromotMoreGamesList.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/os/Application.h"
#include "engine/resources/Resources.h"
#include "services/promotion/PromotCanvasOrientation.h"
#include "services/promotion/PromotServiceSettings.h"
#include "services/promotion/QuenvoManagers.h"

namespace Quenvo {

ENGINE_CLASS(PromotMoreGamesList, engine::Behaviour, "PromotMoreGamesList") {
    c.field("destroyToClose", &PromotMoreGamesList::destroyToClose);
    c.field("hideItemDelay", &PromotMoreGamesList::hideItemDelay);
    c.field("waitForOtherAction", &PromotMoreGamesList::waitForOtherAction);
    c.field("readyToShow", &PromotMoreGamesList::readyToShow);
    c.field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout);
    c.field("currentMaxTimeout", &PromotMoreGamesList::currentMaxTimeout);
    c.field("inCheckShowTimeoutCondition", &PromotMoreGamesList::inCheckShowTimeoutCondition);
    c.field("startCheckTime", &PromotMoreGamesList::startCheckTime);
    c.field("currentCheckTime", &PromotMoreGamesList::currentCheckTime);
    c.method("CloseGameList", &PromotMoreGamesList::CloseGameList);
    c.method("DisplayGameList", &PromotMoreGamesList::DisplayGameList);
    c.method("HideItems", &PromotMoreGamesList::HideItems);
}

engine::Ref<PromotMoreGamesList> PromotMoreGamesList::_instance;

namespace {
engine::StaticReset reset_more_games_list([] { PromotMoreGamesList::_instance = nullptr; });

float now() { return static_cast<float>(engine::Engine::current().time().realtime_since_startup()); }
} // namespace

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    if (PromotMoreGamesList* list = _instance.get()) return list;
    engine::GameObject* t = engine::Engine::current().resources().load_template("PromotMoreGamesList");
    if (!t) {
        engine::log_error("PromotMoreGamesList cannot be created: its template is missing");
        return nullptr;
    }
    engine::GameObject* go = engine::instantiate(*t);
    _instance = go->get_component<PromotMoreGamesList>();
    engine::dont_destroy_on_load(go);
    go->set_name("PromotMoreGamesList");
    _instance->SetGameTitles();
    return _instance.get();
}

// An active object alone is not enough: while the list waits for readiness its object is active
// and only the root is hidden.
bool PromotMoreGamesList::InShowingPromotMoregameList() const {
    return game_object()->active_self() && rootItem && rootItem->active_self();
}

bool PromotMoreGamesList::CheckGameListReadyToShow() const {
    QuenvoManagers* manager = QuenvoManagers::Instance();
    return manager && manager->hasLoadPromotGameList() && CheckGameResouceReadyCondition();
}

// The flag is left alone while the list is on screen because CloseGameList reads it: a drop to
// false would run the failure callback for a list the player has seen.
bool PromotMoreGamesList::FreshReadyToShow() {
    if (!InShowingPromotMoregameList()) readyToShow = CheckGameListReadyToShow();
    return readyToShow;
}

bool PromotMoreGamesList::CanEverBeReady() const {
    return PromotServiceSettings::Current().configured() && QuenvoManagers::Instance();
}

// Each rule for the current orientation must hold, for example a rule of 3 games with Icon needs
// the manager to report 3 such games ready. Rules with no games or no types are skipped, so an
// empty rule list counts as ready.
bool PromotMoreGamesList::CheckGameResouceReadyCondition() const {
    if (!requireResourceReady) return true;
    QuenvoManagers* manager = QuenvoManagers::Instance();
    if (!manager) return false;
    const auto& rules = PromotCanvasOrientation::IsLandscape() ? landscapeResourceReadyConfig : portraitResourceReadyConfig;
    for (const auto& rule : rules)
        if (rule.gameCount > 0 && !rule.resourceTypes.empty() &&
            !manager->IsPromotResourceReady(rule.gameCount, rule.resourceTypes))
            return false;
    return true;
}

void PromotMoreGamesList::SetGameTitles() {
    const std::string product = engine::Engine::current().application().product_name;
    for (const auto& t : gameTitles)
        if (t) t->set_text(product);
}

void PromotMoreGamesList::SetRootActive(bool active) {
    if (engine::GameObject* root = rootItem.get()) root->set_active(active);
}

void PromotMoreGamesList::InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }

// Starts the wait without showing or closing anything: waitForOtherAction holds update back until
// ShowAndCheck. The object stays active only when there is a time-out to run; a duration of zero
// or less means no waiting.
void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
    // Without a service no list is on its way: nothing to wait for.
    inCheckShowTimeoutCondition = maxTimeoutDuratio > 0 && CanEverBeReady();
    currentMaxTimeout = maxTimeoutDuratio;
    startCheckTime = now();
    readyToShow = CheckGameListReadyToShow();
    waitForOtherAction = true;
    SetRootActive(false);
    game_object()->set_active(inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheckAfterTimeout(std::function<void()> showSuccessCallback,
                                                   std::function<void()> showFailCallback) {
    ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), false);
}

// The clock is not restarted here. With the default 10 seconds, a call 4 seconds after
// InitWithCheckTimeout leaves about 6 to wait, and a call after the time-out has lapsed fails at
// once unless the list is ready. In that case, or with forceTimeOut, the failure callback runs
// before this method returns.
void PromotMoreGamesList::ShowAndCheck(std::function<void()> showSuccessCallback,
                                       std::function<void()> showFailCallback, bool forceTimeOut) {
    _showSuccessCallback = std::move(showSuccessCallback);
    _showFailCallback = std::move(showFailCallback);
    if (!readyToShow) readyToShow = CheckGameListReadyToShow();
    waitForOtherAction = false;
    if (readyToShow) {
        inCheckShowTimeoutCondition = false;
        // Only the object is activated here; the next update finds the root hidden and displays
        // it.
        game_object()->set_active(true);
        return;
    }
    if (forceTimeOut || !CanEverBeReady()) inCheckShowTimeoutCondition = false;
    SetRootActive(false);
    if (inCheckShowTimeoutCondition) game_object()->set_active(true);
    else CloseGameList();
}

void PromotMoreGamesList::update() {
    if (!readyToShow) readyToShow = CheckGameListReadyToShow();
    if (inCheckShowTimeoutCondition) {
        currentCheckTime = now();
        if (readyToShow || currentCheckTime > startCheckTime + currentMaxTimeout) inCheckShowTimeoutCondition = false;
        else return;
    }
    // Tested after the time-out, so the clock can run out while the caller is still busy with
    // something else.
    if (waitForOtherAction) return;
    if (!readyToShow) CloseGameList();
    else if (!rootItem || !rootItem->active_self()) DisplayGameList();
}

void PromotMoreGamesList::DisplayGameList() {
    // Marks a list opened directly as ready, so that closing it counts as a success.
    readyToShow = true;
    SetRootActive(true);
    game_object()->set_active(true);
}

void PromotMoreGamesList::CloseGameList() {
    inCheckShowTimeoutCondition = false;
    bool shown = readyToShow;
    std::function<void()> callback = shown ? _showSuccessCallback : _showFailCallback;
    // Both callbacks are dropped before one is run, so a callback that closes the list again finds
    // nothing left to call.
    _showSuccessCallback = nullptr;
    _showFailCallback = nullptr;
    if (callback) {
        // An exception must not escape here, or the steps below that release the frozen time and
        // hide the list would be skipped.
        try {
            callback();
        } catch (const std::exception& e) {
            engine::log_error(std::string(" Close Game List") + (shown ? " Success" : " Fail ") +
                                  " Callback Exception : " + e.what(),
                              this);
        }
    }
    // Stops update from displaying the list again once its root is hidden while readyToShow is
    // still true.
    waitForOtherAction = true;
    // Time is released before the delayed hide, so the game already runs during the last
    // hideItemDelay seconds.
    if (TimeFreezer* freezer = timeFreezer.get()) freezer->UnFreezeTime();
    if (readyToShow && hideItemDelay > 0 && game_object()->active_in_hierarchy())
        start_routine(HideItemsLater(hideItemDelay));
    else
        HideItems();
}

engine::Routine PromotMoreGamesList::HideItemsLater(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    HideItems();
}

// After a successful showing the delay becomes 0, so a list that is kept hides at once the next
// time. A list that never became ready is only deactivated, even with destroyToClose, and can be
// tried again later.
void PromotMoreGamesList::HideItems() {
    if (readyToShow) hideItemDelay = 0;
    SetRootActive(false);
    if (destroyToClose && readyToShow) engine::destroy(game_object());
    else game_object()->set_active(false);
}

} // namespace Quenvo

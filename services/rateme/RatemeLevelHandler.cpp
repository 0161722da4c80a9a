/*
 * Decides after each won level whether to ask for a rating, and keeps that level's follow-up
 * action until the prompt ends. The id lists and the number of showings live in the preferences;
 * CheckLevelTrigger reloads them and derives canShowDialgoNow, so a change must be stored before
 * it is called. CompleteLevel records the id, stores the action and then either asks at once or
 * runs the action and leaves the question to the next scene load. OnRatemeDialogClose is the one
 * place that runs the action, whether the question was answered, skipped or impossible to show.
 */
#include "services/rateme/RatemeLevelHandler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimeState.h"
#include "frame/sdk/SDKManager.h"
#include "ui/dialogs/MessageBox.h"

// The strings are separate from the C++ names, so renaming a member does not change the name it is
// registered under. The two id lists are not registered; CheckLevelTrigger fills them from the
// preferences.
ENGINE_CLASS(RatemeLevelHandler, engine::Behaviour, "RatemeLevelHandler") {
    c.field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval);
    c.field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay);
    c.field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit);
    c.field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay);
    c.field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel);
    c.field("onlyShowDiaglogAfterGameCompleteMenu", &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu);
    c.field("canShowDialgoNow", &RatemeLevelHandler::canShowDialgoNow);
    c.field("sceneChangeFlagWhileDelay", &RatemeLevelHandler::sceneChangeFlagWhileDelay);
    c.method("CompleteLevelWithoutDialog", &RatemeLevelHandler::CompleteLevelWithoutDialog);
    c.method("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog);
    c.method("OnRatemeDialogClose", &RatemeLevelHandler::OnRatemeDialogClose);
    c.method("CheckLevelTrigger", &RatemeLevelHandler::CheckLevelTrigger);
    c.method("UpdatePreLevel", &RatemeLevelHandler::UpdatePreLevel);
    c.method("AddShowRateMe", &RatemeLevelHandler::AddShowRateMe);
    c.method("OnShowRateMe", &RatemeLevelHandler::OnShowRateMe);
    c.method("ResetPlayerPrefs", &RatemeLevelHandler::ResetPlayerPrefs);
}

engine::Ref<RatemeLevelHandler> RatemeLevelHandler::instance;
// These keys name data already stored on players' devices. With a changed text the old values are
// no longer found, and counting starts again from nothing.
const std::string RatemeLevelHandler::nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";
const std::string RatemeLevelHandler::preLevelPrefsKey = "Rateme_preLevel";
const std::string RatemeLevelHandler::nowLevelPrefsKey = "Rateme_nowLevel";

namespace {

engine::StaticReset reset_rateme([] { RatemeLevelHandler::instance = nullptr; });

const char* const kTemplateName = "RatemeLevelHandler";

std::string time_text() { return engine::text::to_text(static_cast<float>(engine::Time::time())); }

// A missing hub yields false, so the level and showing counts alone then decide whether the
// question is due.
bool rateme_disabled() {
    SDKManager* hub = SDKManager::Instance();
    if (!hub) {
        engine::log_error("No SDK hub: rate-me counts as enabled");
        return false;
    }
    return hub->IsRatemeDisabled();
}

void show_game_rate_page() {
    if (SDKManager* hub = SDKManager::Instance()) hub->ShowGameRatePage();
    else engine::log_error("No SDK hub: the rate page cannot open");
}

void close_message_box() {
    if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
}

} // namespace

// --- the singleton -----------------------------------------------------------------------

RatemeLevelHandler* RatemeLevelHandler::Instance() { return GetInstance(); }

// Whichever way the object is made, it ends up with a handler: a missing template gives a bare
// object, and a missing component is added with the default field values.
RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
    if (instance) return instance.get();
    engine::GameObject* made = nullptr;
    if (engine::GameObject* original = engine::Engine::current().resources().load_template(kTemplateName)) {
        made = engine::instantiate(*original);
    } else {
        // Without its template the prompt still works on the default values,
        // so that a won level is never held back.
        engine::log_error("The template \"RatemeLevelHandler\" is missing: the rate-me prompt uses its defaults");
        made = engine::GameObject::create(kTemplateName);
    }
    made->set_name(kTemplateName);
    auto* handler = made->get_component<RatemeLevelHandler>();
    if (!handler) {
        engine::log_error("The template \"RatemeLevelHandler\" has no RatemeLevelHandler: the defaults are used");
        handler = made->add_component<RatemeLevelHandler>();
    }
    // Awake has made it the instance already, unless object creation is held
    // back (a scene under construction): then it becomes the instance here and
    // its awake, when it comes, finds itself.
    if (!instance) instance = handler;
    return instance.get();
}

// May be null, so the caller has to test the result.
RatemeLevelHandler* RatemeLevelHandler::UnSafeInstance() { return instance.get(); }

// The first handler to wake becomes the singleton and survives scene loads; a later one destroys
// its own object before it registers a listener or touches the preferences.
void RatemeLevelHandler::awake() {
    if (instance && instance.get() != this) {
        engine::destroy(game_object());
        return;
    }
    instance = this;
    engine::dont_destroy_on_load(game_object());
    // The listener holds a reference that it tests before use, not a bare this pointer.
    engine::Ref<RatemeLevelHandler> self(this);
    scene_loaded_id_ = engine::Engine::current().scenes().scene_loaded.add_listener(
        [self](engine::Scene*, engine::LoadSceneMode mode) {
            if (self) self->OnSceneLoaded(mode == engine::LoadSceneMode::Single);
        });
    // Set only after the listener exists, so a duplicate that left early has nothing to remove in
    // on_destroy.
    listening_ = true;

    auto& prefs = engine::prefs();
    // Taking the stored ids as the baseline makes only levels won from now on count. With 4 stored
    // ids and an interval of 3, the question is due at 7.
    if (countLevelOnlyCurrentPlay) prefs.set_string(preLevelPrefsKey, prefs.get_string(nowLevelPrefsKey));
    if (countLimitOnlyCurrentPlay) {
        prefs.set_int(nowShowRatemeCountPrefsKey, 0);
        engine::log_info("Rest Reteme Count Limit : " + engine::text::to_text(prefs.get_int(nowShowRatemeCountPrefsKey)),
                         this);
    }
    // Must come after the resets above, because it computes the due flag from the stored values
    // they change.
    CheckLevelTrigger();
}

void RatemeLevelHandler::on_destroy() {
    if (listening_) {
        // At shutdown the engine may already be gone, and then there is no listener list to remove
        // from.
        if (engine::Engine* e = engine::Engine::current_or_null())
            e->scenes().scene_loaded.remove_listener(scene_loaded_id_);
        listening_ = false;
    }
}

void RatemeLevelHandler::OnSceneLoaded(bool replacedScenes) {
    // Blocks ShowRatemeDialogWithCheck until the next level is reported, so a delayed check does
    // not ask in a scene other than the one where the level was won.
    sceneChangeFlagWhileDelay = true;
    if (replacedScenes && onCloseCallBack) {
        // The question went with the scene it was asked in, and so did the
        // level whose action this was: it must not run into the next scene.
        engine::log_warning("The rate-me question was closed by a scene load: its level's action is dropped", this);
        onCloseCallBack = nullptr;
    }
    // The deferred mode asks here. The level's action already ran in CompleteLevel, so normally
    // none is held when this question closes.
    if (!onlyShowDiaglogAfterGameCompleteMenu && canShowDialgoNow) {
        canShowDialgoNow = false;
        ShowRatemeDialog();
    }
}

// --- levels ------------------------------------------------------------------------------

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> callBack) {
    // Recording comes first because it refreshes the due flag. The action is stored next, since
    // both branches below may run it before they return.
    CompleteLevelWithoutDialog(levelId);
    onCloseCallBack = std::move(callBack);
    if (onlyShowDiaglogAfterGameCompleteMenu) ShowRatemeDialogWithCheck(nullptr);
    else OnRatemeDialogClose();
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    sceneChangeFlagWhileDelay = false;
    // A replayed level adds nothing to the count. The due flag keeps its last value, so a question
    // that is already due can still be asked.
    if (std::find(nowLevelIds.begin(), nowLevelIds.end(), levelId) != nowLevelIds.end()) {
        engine::log_info(" Already have target ID : " + levelId, this);
        return;
    }
    nowLevelIds.push_back(levelId);
    // The new id has to be stored before the check, which reloads nowLevelIds from the preferences
    // and would otherwise lose it.
    engine::prefs().set_string(nowLevelPrefsKey, List2String(nowLevelIds));
    CheckLevelTrigger();
}

// Reloads both lists from the preferences, replacing what is in memory, and recomputes the due
// flag. It shows nothing itself.
void RatemeLevelHandler::CheckLevelTrigger() {
    auto& prefs = engine::prefs();
    String2List(nowLevelIds, prefs.get_string(nowLevelPrefsKey));
    String2List(preLevelIds, prefs.get_string(preLevelPrefsKey));
    const int showings = prefs.get_int(nowShowRatemeCountPrefsKey, 0);
    engine::log_info("now Ids (" + List2String(nowLevelIds) + " ) --> Old ids ( " + List2String(preLevelIds) +
                         " ) + current Limit : " + engine::text::to_text(showings) +
                         " --> Limit In :" + engine::text::to_text(showRatemeCountLimit),
                     this);
    const bool disabled = rateme_disabled();
    engine::log_info("Is Diable : " + engine::text::to_text(disabled), this);
    const auto now_count = static_cast<long long>(nowLevelIds.size());
    const auto pre_count = static_cast<long long>(preLevelIds.size());
    // Due when enough new ids have gathered, showings remain and the hub does not disable the
    // prompt. With interval 3 and limit 2, a baseline of 2 ids and 1 showing needs 2 + 3 = 5 ids;
    // a showing count of 2 blocks it at any number.
    canShowDialgoNow = now_count >= pre_count + showRatemeLevelInterval && showings < showRatemeCountLimit && !disabled;
}

// --- the question ------------------------------------------------------------------------

void RatemeLevelHandler::ShowRatemeDialogWithCheck(std::function<void()> /*callBack*/) {
    // The parameter is ignored; the action run is the one CompleteLevel stored. When the question
    // is not due, that action runs at once so the game can go on.
    engine::log_info("ShowRateMeDialogWithCheck : " + engine::text::to_text(sceneChangeFlagWhileDelay) +
                         " canShowDialgoNow : " + engine::text::to_text(canShowDialgoNow) + " --> " + time_text(),
                     this);
    if (!sceneChangeFlagWhileDelay && canShowDialgoNow) ShowRatemeDialog();
    else OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // Moving the baseline before asking keeps the same levels from making the question due again.
    OnShowRateMe();
    if (!MessageBox::Instance()) {
        // No box to ask with: the prompt is over before it began.
        engine::log_error("The rate-me question cannot be shown without a message box", this);
        OnRatemeDialogClose();
        return;
    }
    engine::Ref<RatemeLevelHandler> self(this);
    auto close_prompt = [self] {
        if (self) self->OnRatemeDialogClose();
    };
    if (hasTwoLevel) {
        // Copied into the answer's closure, because the answer comes after this function has
        // returned.
        const std::string product = engine::application().product_name;
        // "Yes" leads on to the star panel and does not end the prompt here, so the held action
        // keeps waiting; "No" ends it and closes the box.
        MessageBox::ShowYesNoDialog(
            "Are you enjoying " + product + " ?", "Yes", [product] { MessageBox::ShowRatepanel(product); }, "No",
            [close_prompt] {
                close_prompt();
                close_message_box();
            });
    } else {
        // The one-step question closes the box after either answer.
        MessageBox::ShowYesNoDialog(
            "Would you like to rate us?", "Yes",
            [close_prompt] {
                // The held action runs first, then the rating page opens, and the box closes last.
                close_prompt();
                show_game_rate_page();
                close_message_box();
            },
            "No",
            [close_prompt] {
                close_prompt();
                close_message_box();
            });
    }
}

// Does nothing when no action is held, so a second call cannot run an action twice.
void RatemeLevelHandler::OnRatemeDialogClose() {
    engine::log_info("OnRatemeDialogClose : " + time_text(), this);
    if (!onCloseCallBack) return;
    std::function<void()> action = std::move(onCloseCallBack);
    // Emptied before the call, because the action may itself complete a level and store a new
    // action, which clearing afterwards would erase.
    onCloseCallBack = nullptr;
    action();
}

void RatemeLevelHandler::UpdatePreLevel() {
    auto& prefs = engine::prefs();
    prefs.set_string(preLevelPrefsKey, prefs.get_string(nowLevelPrefsKey));
}

void RatemeLevelHandler::AddShowRateMe() {
    auto& prefs = engine::prefs();
    prefs.set_int(nowShowRatemeCountPrefsKey, prefs.get_int(nowShowRatemeCountPrefsKey, 0) + 1);
}

// The check comes last so that it sees the new baseline and count. With 5 ids stored and interval
// 3, the baseline becomes 5 and the next question needs 8.
void RatemeLevelHandler::OnShowRateMe() {
    UpdatePreLevel();
    AddShowRateMe();
    CheckLevelTrigger();
}

void RatemeLevelHandler::ResetPlayerPrefs() {
    auto& prefs = engine::prefs();
    prefs.delete_key(nowShowRatemeCountPrefsKey);
    prefs.delete_key(preLevelPrefsKey);
    prefs.delete_key(nowLevelPrefsKey);
    // The lists in memory go too, or the next level would write the old ids back.
    nowLevelIds.clear();
    preLevelIds.clear();
}

// --- the stored form ---------------------------------------------------------------------

int RatemeLevelHandler::PlayedLevelCount() {
    // Counts distinct completed levels from the stored text, so it works without a handler
    // instance.
    return static_cast<int>(String2Array(engine::prefs().get_string(nowLevelPrefsKey)).size());
}

// An id must not contain a comma, since String2List would read it back as two ids.
std::string RatemeLevelHandler::List2String(const std::vector<std::string>& list) {
    return engine::text::join(list, ",");
}

// Replaces the list's contents: "3,7" gives the ids 3 and 7.
void RatemeLevelHandler::String2List(std::vector<std::string>& list, const std::string& text) {
    list.clear();
    for (std::string& part : engine::text::split(text, ",")) list.push_back(std::move(part));
    // Drops an empty first part, so an empty stored text gives no ids instead of one blank id that
    // would count as a level.
    if (!list.empty() && list.front().empty()) list.erase(list.begin());
}

std::vector<std::string> RatemeLevelHandler::String2Array(const std::string& text) {
    std::vector<std::string> list;
    String2List(list, text);
    return list;
}

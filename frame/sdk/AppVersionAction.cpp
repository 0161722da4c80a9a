/*
 * Runs a list of version-bound actions when the component starts, using one stored preference per
 * action to skip those already run. SetVersionActions builds the list, CheckAndInvoke walks it in
 * order, and each entry checks and marks itself.
 */
#include "frame/sdk/AppVersionAction.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

ENGINE_CLASS(AppVersionAction, engine::Behaviour, "AppVersionAction") {
    c.method("SetVersionActions", &AppVersionAction::SetVersionActions);
    c.method("VersionCode_1_Action", &AppVersionAction::VersionCode_1_Action);
    c.method("VersionCode_2_Action", &AppVersionAction::VersionCode_2_Action);
}

std::string AppVersionAction::VersionAction::prefsKey() const {
    // Name and code are both part of the key, so changing either makes the action count as not yet
    // run.
    return "VersionAction (" + versionName + ":" + versionCode + ")";
}

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& versionActions) {
    for (const auto& action : versionActions) action.CheckAndInvokeVersionAction();
    engine::log_info("End VersionAction Checker");
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
    std::string key = prefsKey();
    if (engine::prefs().get_int(key, 0) == 1) {
        engine::log_info(key + " Has Been Invoke Addition Action");
        return;
    }
    try {
        // Written first: an action that fails is not tried again.
        engine::prefs().set_int(key, 1);
        engine::log_info(key + " begin Invoke Addition Action");
        // An empty function is skipped, but its key is already marked as done.
        if (additionAction) additionAction();
        engine::log_info(key + " end Invoke Addition Action");
    } catch (const std::exception& e) {
        // A standard exception ends here, so the remaining actions in the list still get their
        // turn.
        engine::log_error(key + " exception Invoke Addition Action : " + e.what());
    }
}

void AppVersionAction::SetVersionActions() {
    std::vector<VersionAction> versionActions;
    VersionAction::CheckAndInvoke(versionActions);
}

void AppVersionAction::start() { SetVersionActions(); }

#pragma once
// One-time actions of an app version: each runs once per installation, the
// first time a build that lists it starts (its preference then holds 1, even
// when the action failed).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class AppVersionAction : public engine::Behaviour {
    ENGINE_COMPONENT(AppVersionAction)
public:
    struct VersionAction {
        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;

        // "VersionAction (<name>:<code>)"
        std::string prefsKey() const;
        static void CheckAndInvoke(const std::vector<VersionAction>& versionActions);
        void CheckAndInvokeVersionAction() const;
    };

    // The actions of this build (none), checked and run.
    void SetVersionActions();
    void VersionCode_1_Action() {}
    void VersionCode_2_Action() {}

    void start() override;
};

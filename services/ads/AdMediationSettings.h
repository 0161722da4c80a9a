#pragma once
// The advert-mediation settings of this build, read from the text resource
// "AdMediationSettings" (JSON: "appKey", "demoUserId"); empty values when the
// resource is missing or unreadable (logged).

#include <string>

struct AdMediationSettings {
    std::string appKey;
    std::string demoUserId;

    static AdMediationSettings Load();
};

/*
 * Reads the advert settings from a JSON text resource, falling back to default values when there
 * is no engine, no resource or no valid object.
 */
#include "services/ads/AdMediationSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

AdMediationSettings AdMediationSettings::Load() {
    AdMediationSettings s;
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return s;
    auto text = e->resources().load_text("AdMediationSettings");
    if (!text) {
        engine::log_error("AdMediationSettings is missing: adverts start without an app key");
        return s;
    }
    // The false argument turns off exceptions: malformed text gives a discarded value, tested
    // next.
    auto json = nlohmann::json::parse(text->text(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::log_error("AdMediationSettings is not a JSON object: adverts start without an app key");
        return s;
    }
    // The type check matters because get would throw on a non-string; such a value leaves the
    // default.
    if (auto it = json.find("appKey"); it != json.end() && it->is_string()) s.appKey = it->get<std::string>();
    if (auto it = json.find("demoUserId"); it != json.end() && it->is_string()) s.demoUserId = it->get<std::string>();
    return s;
}

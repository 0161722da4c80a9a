/*
 * Brings up the advert-mediation SDK from a scene object. The constructor takes the user id and
 * app key from the advert settings, start sets up and initialises the SDK, and later pause changes
 * are passed on to it.
 */
#include "services/ads/MyAppStart.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/sdk/AdMediationSdk.h"
#include "services/ads/AdMediationSettings.h"

ENGINE_CLASS(MyAppStart, engine::Behaviour, "MyAppStart") {
    c.field("uniqueUserId", &MyAppStart::uniqueUserId);
    c.field("appKey", &MyAppStart::appKey);
    c.field("setAdaptersDebug", &MyAppStart::setAdaptersDebug);
    c.method("validateIntegration", &MyAppStart::validateIntegration);
}

namespace {
engine::AdMediationSdk& sdk() { return engine::Engine::current().service<engine::AdMediationSdk>(); }
} // namespace

// Loading here puts the defaults in place before start reads them.
MyAppStart::MyAppStart() {
    AdMediationSettings settings = AdMediationSettings::Load();
    uniqueUserId = settings.demoUserId;
    appKey = settings.appKey;
}

void MyAppStart::validateIntegration() {
    engine::log_info("MyAppStart Calling validateIntegration", this);
    sdk().validate_integration();
}

// Client-side callbacks are switched on and the integration is validated first; the user id
// follows, and init comes after it so that the id is already set by then.
void MyAppStart::start() {
    engine::log_info("MyAppStart Start called", this);
    sdk().set_client_side_callbacks(true);
    engine::log_info("MyAppStart AdvertiserId : " + sdk().advertiser_id(), this);
    validateIntegration();
    engine::log_info("MyAppStart Engine Version : " + engine::application().engine_version, this);
    engine::log_info("MyAppStart Init Mediation Start", this);
    // An empty user id is not passed on, while the app key goes to init as it is.
    if (!uniqueUserId.empty()) sdk().set_user_id(uniqueUserId);
    sdk().init(appKey);
    if (setAdaptersDebug) sdk().set_adapters_debug(true);
}

// Called with true on pause and false on resume; the SDK is told of both.
void MyAppStart::on_application_pause(bool paused) {
    engine::log_info(std::string("MyAppStart OnApplicationPause : ") + engine::text::to_text(paused), this);
    sdk().on_application_pause(paused);
}

/*
 * Registers with the engine's Resources the builders for the SDK hub, ad mediation and cross
 * promotion objects. Each registration pairs a name with a function that adds components to the
 * root object it is handed and, where needed, fills in their fields. The mediation builder looks
 * up its event receiver by template name through the same Resources, so the two names must stay in
 * step. The promotion windows are registered by a separate function called last, and the setup
 * hook at the end passes the engine in.
 */
#include "content/templates/ServiceTemplates.h"

#include "content/Registry.h"
#include "content/scenes/TitleWidgets.h"
#include "content/templates/ButtonMessage.h"
#include "content/templates/PromotionTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/AdMediationEventReceiver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/sdk/SDKManager.h"
#include "frame/time/TimeFreezer.h"
#include "services/ads/AdMediationManagers.h"
#include "services/ads/AdMediationSettings.h"
#include "services/analytics/AppInfos.h"
#include "services/analytics/PublisherInfos.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "services/promotion/QuenvoManagers.h"
#include "ui/dialogs/DialogReport.h"

namespace content {

void register_service_templates(engine::Engine& engine) {
    engine::Resources& res = engine.resources();

    // The two data components are added before the hub because the hub is given pointers to them,
    // and all three sit on one root object.
    res.register_template("SDKManager", [](engine::GameObject& root) {
        auto* app = root.add_component<AppInfos>();
        app->AndroidBundleID = "com.busgame.citybus";
        auto* publisher = root.add_component<PublisherInfos>();
        publisher->publisherSupportEmail = "support@busgame-studio.example";
        publisher->AndroidPublisherName = "Busgame Studio";
        publisher->facebookWebsiteLink = "https://www.facebook.com/busgamestudio";
        publisher->twitterWebsiteLink = "https://twitter.com/busgamestudio";
        auto* hub = root.add_component<SDKManager>();
        hub->appInfos = app;
        hub->publisherInfos = publisher;
    });

    res.register_template("AdMediationEvents",
                          [](engine::GameObject& root) { root.add_component<engine::AdMediationEventReceiver>(); });

    // The builder captures res by reference, so the engine's Resources must outlive it; that is
    // the engine's own object, not a local that ends with this function.
    res.register_template("AdMediationManagers", [&res](engine::GameObject& root) {
        auto* wrapper = root.add_component<AdMediationManagers>();
        wrapper->appKey = AdMediationSettings::Load().appKey;
        wrapper->mediationEventsTemplate = res.load_template("AdMediationEvents");
    });

    // The house adverts' pictures come with the promoted list: an interstitial
    // game is ready with its icon and its picture, a full-screen one with its own.
    res.register_template("QuenvoManagers", [](engine::GameObject& root) {
        auto* promotion = root.add_component<Quenvo::QuenvoManagers>();
        using Type = Quenvo::PromotResourceType;
        // This list is the union of the two below it: both need the icon, and each adds its own
        // picture type.
        promotion->promotListResourceTypes = {Type::Icon, Type::InterstitialHouseAd, Type::FullScreenHouseAd};
        promotion->promotInterstitialResourceTypes = {Type::Icon, Type::InterstitialHouseAd};
        promotion->promotFullScreenInterstitialResourceTypes = {Type::Icon, Type::FullScreenHouseAd};
    });

    // "PromotMoreGamesList" and the other promotion windows.
    register_promotion_templates(engine);
}

} // namespace content

CONTENT_SETUP(service_templates) { content::register_service_templates(engine); }

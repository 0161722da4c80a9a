#include "content/templates/ServiceTemplates.h"

#include "content/Registry.h"
#include "content/scenes/TitleWidgets.h"
#include "content/templates/ButtonMessage.h"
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

    res.register_template("AdMediationManagers", [&res](engine::GameObject& root) {
        auto* wrapper = root.add_component<AdMediationManagers>();
        wrapper->appKey = AdMediationSettings::Load().appKey;
        wrapper->mediationEventsTemplate = res.load_template("AdMediationEvents");
    });

    res.register_template("QuenvoManagers",
                          [](engine::GameObject& root) { root.add_component<Quenvo::QuenvoManagers>(); });

    // The list waits inactive; its pause lock sits on the visible root item, so
    // that the game freezes only while the list is displayed. The item is a
    // panel over the screen with a close button, reported as a dialog.
    res.register_template("PromotMoreGamesList", [](engine::GameObject& root) {
        auto* list = root.add_component<Quenvo::PromotMoreGamesList>();
        root.add_component<engine::RectTransform>();
        root.add_component<engine::Canvas>()->set_sorting_order(60);
        root.add_component<engine::GraphicRaycaster>();
        namespace t = content::title;
        engine::GameObject* items = t::make_rect("Root", &root, {0, 0}, {1280, 720})->game_object();
        items->add_component<engine::Image>()->set_color({0.08f, 0.1f, 0.14f, 0.97f});
        items->add_component<DialogReport>()->dialogName = "PromotMoreGamesList";
        t::make_text("Title", items, {0, 280}, "More games");
        engine::Button* close = t::make_button("Close", items, {560, 300}, {120, 70}, {});
        t::make_label(close->game_object(), "Close", 24);
        close->game_object()->add_component<content::ButtonMessage>()->method = "CloseGameList";
        auto* freezer = items->add_component<TimeFreezer>();
        freezer->alwaysFreeze = true;
        freezer->alwaysUnFreeze = true;
        items->set_active(false);
        list->rootItem = items;
        list->timeFreezer = freezer;
        root.set_active(false);
    });
}

} // namespace content

CONTENT_SETUP(service_templates) { content::register_service_templates(engine); }

/*
 * Mirrors the SDK's banner state onto a strip of canvas by polling. Create builds the root with
 * the canvas and this component, and the strip as its child; after that update calls follow, which
 * reads visibility, place and size from AdMediationSdk. Taps go the other way, as a delivery
 * posted to the SDK's queue.
 */
#include "engine/sdk/AdBannerView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_CLASS(AdBannerView, Behaviour, "AdBannerView") {}

AdBannerView* AdBannerView::Create() {
    GameObject* root = GameObject::create("AdMediationBanner");
    root->add_component<RectTransform>();
    root->add_component<Canvas>()->set_sorting_order(90);  // over the game's screens and dialogs
    auto* scaler = root->add_component<CanvasScaler>();
    scaler->set_ui_scale_mode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    root->add_component<GraphicRaycaster>();
    auto* view = root->add_component<AdBannerView>();

    GameObject* strip = GameObject::create("Banner", root->transform());
    strip->add_component<RectTransform>();
    strip->add_component<Image>()->set_color({0.96f, 0.96f, 0.96f, 1});
    Engine& engine = Engine::current();
    strip->add_component<Button>()->on_click.add_listener([&engine] {
        auto& sdk = engine.service<AdMediationSdk>();
        sdk.post([&sdk] { sdk.banner_clicked.invoke(); });
    });
    GameObject* label = GameObject::create("Text", strip->transform());
    auto* rect = label->add_component<RectTransform>();
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_size_delta({0, 0});
    auto* text = label->add_component<Text>();
    text->set_text("Advert");
    text->set_font_size(24);
    text->set_alignment(TextAnchor::MiddleCenter);
    text->set_color({0.25f, 0.25f, 0.25f, 1});
    // The label covers the whole strip, so it must not take the taps meant for the button beneath
    // it.
    text->set_raycast_target(false);
    view->strip = strip;
    // Needs strip to be set. load_banner clears its loaded flag before calling Create, so this
    // hides the new strip at once.
    view->follow();
    dont_destroy_on_load(root);
    return view;
}

void AdBannerView::update() { follow(); }

void AdBannerView::follow() {
    GameObject* s = strip.get();
    if (!s) return;
    const AdMediationSdk& sdk = Engine::current().service<AdMediationSdk>();
    const bool shown = sdk.banner_visible();
    if (s->active_self() != shown) s->set_active(shown);
    if (!shown) return;
    auto* rect = s->get_component<RectTransform>();
    const bool top = sdk.banner_place() == AdBannerPlace::Top;
    const float y = top ? 1.0f : 0.0f;
    // Smart stretches the anchors across the screen, so a width delta of 0 means full width;
    // otherwise both anchors share a point and the delta is the size itself.
    if (sdk.banner_size() == AdBannerSize::Smart) {
        rect->set_anchors({0, y}, {1, y});
        rect->set_size_delta({0, 60});
    } else {
        rect->set_anchors({0.5f, y}, {0.5f, y});
        rect->set_size_delta({400, 60});
    }
    // The pivot shares the anchors' y, which keeps the strip on screen: on a canvas 720 units
    // high, Top covers 660 to 720 and Bottom 0 to 60.
    rect->set_pivot({0.5f, y});
    rect->set_anchored_position({0, 0});
}

} // namespace engine

/*
 * Builds a full-screen overlay in code and lets it count down and remove itself. Show assembles
 * the root canvas, a stretched backdrop and a framed panel with its labels, then adds the
 * component that holds the deadline and the countdown label. From then on update compares the
 * deadline with the clock, asks the advert SDK whether its video is still running, and either
 * refreshes the label or destroys the whole object.
 */
#include "services/ads/AdvertVideoCard.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(AdvertVideoCard, engine::Behaviour, "AdvertVideoCard") {}

namespace {

engine::RectTransform* Rect(const char* name, engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::create(name, parent->transform());
    auto* rect = go->add_component<engine::RectTransform>();
    rect->set_anchored_position(at);
    rect->set_size_delta(size);
    return rect;
}

engine::Text* Line(const char* name, engine::GameObject* parent, engine::Vector2 at, const std::string& text, int size) {
    auto* label = Rect(name, parent, at, {900, 60})->game_object()->add_component<engine::Text>();
    label->set_text(text);
    label->set_font_size(size);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    label->set_color({0.95f, 0.95f, 0.92f, 1});
    label->set_raycast_target(false);
    return label;
}

// The deadline set in Show and the time left in update must come from this one clock, or their
// difference means nothing.
double Now() { return engine::Engine::current().time().realtime_since_startup(); }

} // namespace

AdvertVideoCard* AdvertVideoCard::Show() {
    engine::AdMediationSdk& sdk = engine::Engine::current().service<engine::AdMediationSdk>();
    engine::GameObject* root = engine::GameObject::create("AdvertVideoCard");
    root->add_component<engine::RectTransform>();
    auto* canvas = root->add_component<engine::Canvas>();
    canvas->set_sorting_order(200);  // above the panels, the message boxes and the hints
    auto* scaler = root->add_component<engine::CanvasScaler>();
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    scaler->set_screen_match_mode(engine::CanvasScaler::ScreenMatchMode::Expand);
    root->add_component<engine::GraphicRaycaster>();

    engine::RectTransform* screen = Rect("Video", root, {0, 0}, {0, 0});
    // Anchors from corner to corner with a zero size make the backdrop follow the size of its
    // parent.
    screen->set_anchors({0, 0}, {1, 1});
    screen->game_object()->add_component<engine::Image>()->set_color({0.04f, 0.04f, 0.06f, 1});
    engine::GameObject* frame = Rect("Frame", screen->game_object(), {0, 20}, {960, 420})->game_object();
    frame->add_component<engine::Image>()->set_color({0.18f, 0.3f, 0.45f, 1});
    Line("Title", frame, {0, 120}, "Advert", 56);
    Line("Rule", frame, {0, 20}, "A rewarded video plays to its end: it cannot be skipped", 28);
    auto* card = root->add_component<AdvertVideoCard>();
    // The deadline and the label must both be set before the update call below, which reads them.
    card->endsAt = Now() + sdk.reward_time;
    card->countdown = Line("Countdown", frame, {0, -100}, "", 34);
    // Fills the empty countdown at once instead of leaving it blank until the first regular
    // update.
    card->update();
    engine::dont_destroy_on_load(root);
    engine::report_event("advert video card shown for " + std::to_string(static_cast<int>(std::ceil(sdk.reward_time))) +
                         " s");
    return card;
}

void AdvertVideoCard::update() {
    engine::AdMediationSdk& sdk = engine::Engine::current().service<engine::AdMediationSdk>();
    const double left = endsAt - Now();
    // Both conditions must hold: a video running past the deadline keeps the card, and so does a
    // deadline still ahead after the video has stopped.
    if (!sdk.showing_rewarded_video() && left <= 0) {
        engine::report_event("advert video card closed");
        engine::destroy(game_object());
        return;
    }
    // Rounded up and held at zero: 4.2 seconds left reads 5, and an overrun of 2 seconds reads 0.
    if (countdown)
        countdown->set_text("Your reward in " + std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0)))) +
                            " s");
}

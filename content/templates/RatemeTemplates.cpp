// The rate-me prompt's content: the handler template with its usual values
// (ask after three new levels, at most twice per start, the two-step question,
// right at the level's end) and the message box's star panel.

#include "content/templates/RatemeTemplates.h"

#include <memory>
#include <string>

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/rateme/RatemeLevelHandler.h"
#include "services/rateme/StarButton.h"
#include "services/rateme/StarHandler.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/images/PictureBank.h"

CONTENT_TEMPLATE("RatemeLevelHandler") {
    auto* handler = root.add_component<RatemeLevelHandler>();
    handler->showRatemeLevelInterval = 3;
    handler->showRatemeCountLimit = 2;
    // With this set, the limit of two counts the current run only, so a new start may ask again.
    handler->countLimitOnlyCurrentPlay = true;
    handler->hasTwoLevel = true;
    handler->onlyShowDiaglogAfterGameCompleteMenu = true;
}

namespace content {

namespace {

// Creates a child with the given size and offset. Anchors and pivot keep the component's defaults,
// so the offset counts from there.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                            engine::Vector2 at) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    auto* rect = object->add_component<engine::RectTransform>();
    rect->set_size_delta(size);
    rect->set_anchored_position(at);
    return rect;
}

// The label is as large as the button, so centring the text in it centres it on the button. The
// caller adds the click listener.
engine::Button* TextButton(const char* name, engine::Transform* parent, engine::Vector2 at, const char* text) {
    engine::RectTransform* rect = Rect(name, parent, {160, 60}, at);
    rect->game_object()->add_component<engine::Image>();
    auto* button = rect->game_object()->add_component<engine::Button>();
    auto* label = Rect("Text", rect->transform(), {160, 60}, {0, 0})->game_object()->add_component<engine::Text>();
    label->set_text(text);
    label->set_font_size(24);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    return button;
}

} // namespace

// Does nothing when the box has no star part. Call it once per box: a second call would add
// another handler, five more stars and two more buttons.
void build_rate_panel(MessageBox& box) {
    engine::GameObject* panel = box.starRoot.get();
    if (!panel) return;
    // The panel may already bring its own background, which is then kept.
    if (!panel->get_component<engine::Image>()) panel->add_component<engine::Image>();
    auto* handler = panel->add_component<DunvikGames::Rateme::StarHandler>();
    handler->SelectedSprite = PictureBank::sprite("UI/Star");
    handler->UnselectedSprite = PictureBank::sprite("UI/StarEmpty");

    engine::RectTransform* stars = Rect("Stars", panel->transform(), {360, 70}, {0, -10});
    // The handler gets the row's parent object; the stars are its children, in order from left to
    // right.
    handler->StarRoot = stars->game_object();
    for (int i = 0; i < 5; ++i) {
        // The centres run -140, -70, 0, 70, 140, so stars 60 wide stand 10 apart and fill 340 of
        // the row's 360 units.
        engine::RectTransform* star =
            Rect("Star" + std::to_string(i + 1), stars->transform(), {60, 60}, {-140.0f + 70.0f * i, 0});
        // Every star starts empty, matching a prompt with no rating chosen.
        star->game_object()->add_component<engine::Image>()->set_sprite(handler->UnselectedSprite);
        star->game_object()->add_component<DunvikGames::Rateme::StarButton>();
    }

    // Both listeners test this Ref, so a click after the handler is destroyed does nothing.
    engine::Ref<DunvikGames::Rateme::StarHandler> self(handler);
    TextButton("Never", panel->transform(), {-110, -110}, "NEVER")->on_click.add_listener([self] {
        if (self) self->NeverClicked();
    });
    // The button reads "LATER", but the handler's method for it is MaybeClicked.
    TextButton("Later", panel->transform(), {110, -110}, "LATER")->on_click.add_listener([self] {
        if (self) self->MaybeClicked();
    });
}

} // namespace content

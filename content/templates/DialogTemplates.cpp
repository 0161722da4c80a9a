// The dialog and message-box templates, the contact panel and the toast font.

#include <memory>

#include "content/Registry.h"
#include "content/templates/RatemeTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/UnlockTypePanel.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/images/FillInfo.h"

namespace {

// Makes a child object with a RectTransform and returns the rect, from which callers reach the
// object to add graphics or scripts. Anchors and pivot stay as a new RectTransform has them, so
// the offset and size are relative to those.
engine::RectTransform* Panel(const char* name, engine::Transform* parent, engine::Vector2 size,
                             engine::Vector2 at = {0, 0}) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    auto* rect = object->add_component<engine::RectTransform>();
    rect->set_size_delta(size);
    rect->set_anchored_position(at);
    return rect;
}

// Builds on Panel and returns the Text itself, so that a template can store it in a component's
// field and the wording can be set later.
engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 size, const char* text,
                    engine::Vector2 at = {0, 0}) {
    engine::RectTransform* rect = Panel(name, parent, size, at);
    auto* label = rect->game_object()->add_component<engine::Text>();
    label->set_text(text);
    label->set_font_size(24);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The button and its background share one object, and the caption is a child of the same 160x60
// size. Callers that must change the caption later pass label_out; the others leave it null. No
// click handler is attached here.
engine::Button* ButtonWithLabel(const char* name, engine::Transform* parent, engine::Vector2 at, const char* text,
                                engine::Text** label_out = nullptr) {
    engine::RectTransform* rect = Panel(name, parent, {160, 60}, at);
    // The menus' yellow, so that a button shows on the dialog's white body.
    rect->game_object()->add_component<engine::Image>()->set_color({0.95f, 0.75f, 0.2f, 1});
    auto* button = rect->game_object()->add_component<engine::Button>();
    engine::Text* label = Label("Text", rect->transform(), {160, 60}, text);
    if (label_out) *label_out = label;
    return button;
}

} // namespace

// The information dialog: the message, OK for notices, yes and no for
// questions, a close button, and the unlock ways for unlock and advert questions.
CONTENT_TEMPLATE("Dialog") {
    auto* rect = root.add_component<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the root over its whole parent,
    // whatever the screen's shape.
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_size_delta({0, 0});
    root.add_component<engine::Image>()->set_color({0, 0, 0, 0.6f});  // dims the screen behind
    auto* dialog = root.add_component<InfoWindowsCtrl>();
    auto* report = root.add_component<DialogReport>();
    engine::RectTransform* body = Panel("Body", root.transform(), {520, 320});
    body->game_object()->add_component<engine::Image>();
    dialog->body = body->transform();
    dialog->info = Label("Info", body->transform(), {460, 160}, "", {0, 50});

    // The handlers hold a Ref and test it at each click, so a click that finds the dialog gone
    // does nothing.
    engine::Ref<InfoWindowsCtrl> self(dialog);
    auto yes_answer = [self] { if (self) self->OnYes(); };
    auto no_answer = [self] { if (self) self->OnNo(); };
    // OK shares its handler with Yes, and Close shares one with No, so the dialog sees just two
    // answers. OK stands 110 from both Yes and No while each button is 160 wide: they overlap, so
    // OK and the yes/no pair are alternatives and must not be shown together.
    engine::Button* ok = ButtonWithLabel("Ok", body->transform(), {0, -100}, "OK");
    ok->on_click.add_listener(yes_answer);
    engine::Button* yes = ButtonWithLabel("Yes", body->transform(), {-110, -100}, "YES");
    yes->on_click.add_listener(yes_answer);
    engine::Button* no = ButtonWithLabel("No", body->transform(), {110, -100}, "NO");
    no->on_click.add_listener(no_answer);
    // Measured from the middle of the 520x320 body this is 20 in from the right and top edges, so
    // the button hangs over the corner.
    engine::Button* close = ButtonWithLabel("Close", body->transform(), {240, 140}, "X");
    close->on_click.add_listener(no_answer);
    dialog->ok = ok->game_object();
    dialog->yes = yes->game_object();
    dialog->no = no->game_object();
    dialog->close = close->game_object();
    // Two of the listed buttons answer no and OK answers yes. The Yes button is not in the list.
    report->backButtons = {close, no, ok};

    // Takes the same row as the answer buttons, 100 below the middle, so it overlaps them wherever
    // both are shown.
    engine::RectTransform* ways = Panel("UnlockWays", body->transform(), {460, 80}, {0, -100});
    auto* panel = ways->game_object()->add_component<UnlockTypePanel>();
    // Two trees of the same size lie on top of each other, one with the buttons and one with their
    // masks. Each mask repeats the offset and the 160x60 size of its button, so moving or resizing
    // a button means changing its mask as well.
    panel->unlockTypesRoot = Panel("Ways", ways->transform(), {460, 80})->game_object();
    panel->unlockTypeMaskRoot = Panel("WaysMask", ways->transform(), {460, 80})->game_object();
    // The two unlock buttons get no click handler in this template, unlike the answer buttons
    // above.
    panel->coinUnlockRoot = ButtonWithLabel("CoinUnlock", panel->unlockTypesRoot->transform(), {-110, 0}, "COINS")
                                ->game_object();
    panel->coinUnlockMaskRoot = Panel("CoinUnlockMask", panel->unlockTypeMaskRoot->transform(), {160, 60}, {-110, 0})
                                    ->game_object();
    panel->watchUnlockRoot = ButtonWithLabel("WatchUnlock", panel->unlockTypesRoot->transform(), {110, 0}, "FREE")
                                 ->game_object();
    panel->watchUnlockMaskRoot = Panel("WatchUnlockMask", panel->unlockTypeMaskRoot->transform(), {160, 60}, {110, 0})
                                     ->game_object();
    // The dialog keeps its panels in a list, so a further panel would be added here rather than
    // replace this one.
    dialog->unlockTypePanels.emplace_back(panel);
}

// The message box: OK, yes/no or two options with cancel, and the star panel.
CONTENT_TEMPLATE("MessageBox") {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_size_delta({0, 0});
    // Made at the scene root: it brings its own canvas, above the scene's.
    root.add_component<engine::Canvas>()->set_sorting_order(50);
    // The box has a canvas of its own, so it brings its own raycaster for the presses on it.
    root.add_component<engine::GraphicRaycaster>();
    // While a box is up (it is made for each message and destroyed when
    // answered) it dims the screen and holds its presses, as the other dialogs do.
    root.add_component<engine::Image>()->set_color({0, 0, 0, 0.6f});
    auto* box = root.add_component<MessageBox>();
    auto* boxReport = root.add_component<DialogReport>();
    engine::RectTransform* message = Panel("MessageBoxRoot", root.transform(), {520, 320});
    message->game_object()->add_component<engine::Image>();
    box->messageBoxRoot = message->game_object();
    box->messageText = Label("Message", message->transform(), {460, 160}, "", {0, 50});
    // One variable serves all three captions: each call overwrites it, so it must be copied to the
    // box's field before the next button is made.
    engine::Text* label = nullptr;
    // The buttons are handed to the box without click handlers. As in the dialog, OK overlaps Yes
    // and No, so only one of the two sets can be shown at a time.
    box->okButton = ButtonWithLabel("Ok", message->transform(), {0, -100}, "OK", &label);
    box->okButtonText = label;
    box->yesButton = ButtonWithLabel("Yes", message->transform(), {-110, -100}, "YES", &label);
    box->yesButtonText = label;
    box->noButton = ButtonWithLabel("No", message->transform(), {110, -100}, "NO", &label);
    box->noButtonText = label;
    box->cancelButton = ButtonWithLabel("Cancel", message->transform(), {240, 140}, "X");
    boxReport->backButtons = {box->cancelButton, box->noButton, box->okButton};
    // A sibling of the message panel with the same size and place, not a child of it, so either
    // can be shown without the other. It starts hidden.
    engine::RectTransform* stars = Panel("StarRoot", root.transform(), {520, 320});
    box->rateText = Label("RateText", stars->transform(), {460, 120}, "", {0, 60});
    stars->game_object()->set_active(false);
    box->starRoot = stars->game_object();
    // Comes last because it is handed nothing but the box: the star panel and its text must
    // already be in the box's fields.
    content::build_rate_panel(*box);
}

// The contact information panel, opened at the scene root.
CONTENT_TEMPLATE("InfoContact") {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_size_delta({0, 0});
    // The same sorting order as the message box, so neither is placed above the other by order
    // alone.
    root.add_component<engine::Canvas>()->set_sorting_order(50);
    root.add_component<engine::GraphicRaycaster>();
    auto* info = root.add_component<FillInfo>();
    auto* infoReport = root.add_component<DialogReport>();
    engine::RectTransform* body = Panel("Body", root.transform(), {520, 320});
    body->game_object()->add_component<engine::Image>();
    info->contactText = Label("ContactText", body->transform(), {460, 160}, "support@busgame-studio.example", {0, 40});
    engine::Ref<FillInfo> self(info);
    // The copy button is not kept in a variable, since nothing else refers to it; the close button
    // is, because the back list needs it.
    ButtonWithLabel("Copy", body->transform(), {0, -100}, "COPY")->on_click.add_listener([self] {
        if (self) self->CopyToBoard();
    });
    engine::Button* closeInfo = ButtonWithLabel("Close", body->transform(), {240, 140}, "X");
    closeInfo->on_click.add_listener([self] {
        if (self) self->ClosePanel();
    });
    infoReport->backButtons = {closeInfo};
}

// Registers the font as a shared asset under the name it also carries itself, at size 18. Code
// that looks it up depends on this exact name.
CONTENT_SETUP(hint_font) {
    engine.resources().register_asset("HintFont", std::make_shared<engine::Font>("HintFont", 18));
}

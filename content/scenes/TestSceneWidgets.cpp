/*
 * Assembles the controls that the developer test scenes have in common, on top of the plain
 * builders in content::title. make_panel lays out the frame of a scene and calls make_drop_down
 * for its scene list; the other builders are called by the scenes for their own controls. Each
 * control is an object with an image to press, and its text and marks are children that take no
 * press. Listeners hold Refs and test them, so a late click on a destroyed component does nothing.
 */
#include "content/scenes/TestSceneWidgets.h"

#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/scenes/EnterSceneScript.h"
#include "frame/scenes/SceneLoading.h"
#include "frame/scenes/SceneLoadingList.h"
#include "tools/console/DeveloperTools.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownItemElement.h"

namespace content::test_scene {

namespace t = content::title;
using engine::GameObject;
using engine::Vector2;

GameObject* make_panel(const char* title, bool backdrop) {
    GameObject* canvas = t::make_canvas("Canvas");
    // The backdrop is made first, so that the title and the buttons made after it lie in front.
    if (backdrop) t::make_backdrop(canvas);
    t::make_text("Title", canvas, {0, 320}, title);
    // Back to the title through the loading scene, as the game's own buttons go.
    engine::Button* back = t::make_button("Back", canvas, {520, 300}, {200, 70}, {});
    t::make_label(back->game_object(), "Back");
    auto* enter = back->game_object()->add_component<EnterSceneScript>();
    enter->sceneName = "Cover";
    enter->isLoad = true;
    engine::Ref<EnterSceneScript> to(enter);
    // The button was made with an empty action because its target, the EnterSceneScript, is added
    // to the button's own object only afterwards.
    back->on_click.add_listener([to] {
        if (to) to->OnClick();
    });
    // The development loader: a drop-down of the test scenes; choosing one loads it.
    auto* list = canvas->add_component<SceneLoadingList>();
    list->sceneList = tools::DeveloperTools::TestScenes();
    auto* loader = canvas->add_component<SceneLoading>();
    loader->sceneListPrefa = list;
    // The drop-down spans x 130 to 410 and the Back button starts at 420, so the two stay 10 units
    // apart.
    loader->changeButton.emplace_back(make_drop_down(canvas, "Scenes", {270, 300}));
    return canvas;
}

engine::Text* make_line(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    engine::RectTransform* rt = t::make_rect(name, parent, at, size);
    auto* text = rt->game_object()->add_component<engine::Text>();
    text->set_font_size(22);
    text->set_color(engine::Color(1, 1, 1, 1));
    text->set_raycast_target(false);
    return text;
}

namespace {

// Serves for both the header and the list's template. The Button is added without a listener,
// since the two callers give it different actions.
DropDownItemElement* DropElement(const char* name, GameObject* parent, Vector2 size) {
    GameObject* go = t::make_rect(name, parent, {0, 0}, size)->game_object();
    go->add_component<engine::Image>()->set_color(engine::Color(0.2f, 0.2f, 0.25f, 1));
    auto* e = go->add_component<DropDownItemElement>();
    e->elementText = make_line(go, "Label", {0, 0}, size);
    // The mark keeps to the right end: at a width of 280 it is centred at 128 and ends at 136,
    // inside the edge at 140.
    auto* check = t::make_rect("Check", go, {size.x / 2 - 12, 0}, {16, 16})->game_object()->add_component<engine::Image>();
    check->set_raycast_target(false);
    e->checkImage = check;
    go->add_component<engine::Button>();
    return e;
}

} // namespace

DropDownItem* make_drop_down(GameObject* parent, const char* name, Vector2 at) {
    engine::RectTransform* root = t::make_rect(name, parent, at, {280, 44});
    auto* dd = root->game_object()->add_component<DropDownItem>();
    engine::Ref<DropDownItem> self(dd);
    DropDownItemElement* header = DropElement("Header", root->game_object(), {280, 44});
    header->get_component<engine::Button>()->on_click.add_listener([self] {
        if (self) self->ToggleFold();
    });
    dd->selectValue = header;
    dd->foldArrowFlag = t::make_rect("Arrow", root->game_object(), {125, 0}, {16, 16});
    // The header is 44 high, so -22 is its lower edge; the list starts there with no height.
    engine::RectTransform* list = t::make_rect("List", root->game_object(), {0, -22}, {280, 0});
    // Folded, the list is squashed to nothing and faded out, its texts with it.
    list->game_object()->add_component<engine::CanvasGroup>()->set_alpha(0);
    // One rectangle fills both roles, the parent of the items and the menu that folds.
    dd->itemButtonRoot = list;
    dd->_menuRoot = list;
    DropDownItemElement* templ = DropElement("Template", list->game_object(), {280, 36});
    engine::Ref<DropDownItemElement> item(templ);
    templ->get_component<engine::Button>()->on_click.add_listener([self, item] {
        if (self && item) self->OnElementToggle(item.get());
    });
    dd->itemTemplate = templ;
    GameObject* mask = t::make_rect("Mask", root->game_object(), {0, 0}, {10, 10})->game_object();
    mask->add_component<engine::Image>()->set_color({0, 0, 0, 0.5f});
    // A press on the mask runs the same ToggleFold as a press on the header.
    mask->add_component<engine::Button>()->on_click.add_listener([self] {
        if (self) self->ToggleFold();
    });
    dd->menuBgMask = mask->get_component<engine::RectTransform>();
    return dd;
}


engine::Toggle* make_toggle(GameObject* parent, const char* name, const char* label, Vector2 at, Vector2 size) {
    GameObject* go = t::make_rect(name, parent, at, size)->game_object();
    go->add_component<engine::Image>()->set_color(engine::Color(0.2f, 0.2f, 0.25f, 1));
    auto* toggle = go->add_component<engine::Toggle>();
    // The label gives up 28 units at the right to make room for the box. At a width of 236 it
    // spans -118 to 90, and the box follows from 90 to 110.
    make_line(go, "Label", {-14, 0}, {size.x - 28, size.y})->set_text(label);
    auto* box = t::make_rect("Box", go, {size.x / 2 - 18, 0}, {20, 20})->game_object()->add_component<engine::Image>();
    box->set_raycast_target(false);
    auto* check = t::make_rect("Check", box->game_object(), {0, 0}, {12, 12})->game_object()->add_component<engine::Image>();
    check->set_color(engine::Color(0.1f, 0.1f, 0.12f, 1));
    check->set_raycast_target(false);
    // Only the inner mark is the toggle's graphic, so the box stays visible when the toggle is
    // off.
    toggle->set_graphic(check);
    return toggle;
}

engine::InputField* make_field(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    engine::RectTransform* rt = t::make_rect(name, parent, at, size);
    rt->game_object()->add_component<engine::Image>()->set_color(engine::Color(0.15f, 0.15f, 0.18f, 1));
    auto* field = rt->game_object()->add_component<engine::InputField>();
    // The text takes no press, so a press on the field lands on the image behind it, on the object
    // that holds the InputField.
    field->set_text_component(make_line(rt->game_object(), "Text", {0, 0}, size));
    return field;
}

} // namespace content::test_scene

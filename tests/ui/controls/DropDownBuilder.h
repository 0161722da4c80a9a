#pragma once
// A drop-down as a scene holds it: under the parent an object `name` (200 x 40,
// anchored at the parent's top) with the header "Header", the arrow "Arrow",
// the list "List" (lifted and scaled) holding the hidden element template
// "Template" (200 x 30) and the background mask "Mask". The header and the
// mask fold and open the list; every element selects itself when pressed.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/controls/DropDownItem.h"

namespace drop_down_test {

inline engine::RectTransform* rect(const std::string& name, engine::GameObject* parent, engine::Vector2 anchored,
                                   engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}) {
    engine::GameObject* go = engine::GameObject::create(name, parent->transform());
    auto* rt = go->add_component<engine::RectTransform>();
    rt->set_anchors(anchor, anchor);
    rt->set_pivot(anchor);
    rt->set_size_delta(size);
    rt->set_anchored_position(anchored);
    return rt;
}

inline DropDownItemElement* element(const std::string& name, engine::GameObject* parent, engine::Vector2 size) {
    engine::GameObject* go = rect(name, parent, {0, 0}, size)->game_object();
    go->add_component<engine::Image>();
    auto* e = go->add_component<DropDownItemElement>();
    e->elementText = rect("Label", go, {0, 0}, size)->game_object()->add_component<engine::Text>();
    auto* check = rect("Check", go, {size.x / 2 - 10, 0}, {16, 16})->game_object()->add_component<engine::Image>();
    check->set_raycast_target(false);
    e->checkImage = check;
    go->add_component<engine::Button>();
    return e;
}

inline DropDownItem* build(engine::GameObject* parent, const std::string& name, engine::Vector2 anchored) {
    engine::RectTransform* root = rect(name, parent, anchored, {200, 40}, {0.5f, 1});
    auto* dd = root->game_object()->add_component<DropDownItem>();
    engine::Ref<DropDownItem> self(dd);

    DropDownItemElement* header = element("Header", root->game_object(), {200, 40});
    header->get_component<engine::Button>()->on_click.add_listener([self] { self->ToggleFold(); });
    dd->selectValue = header;
    dd->foldArrowFlag = rect("Arrow", root->game_object(), {90, 0}, {16, 16});
    dd->foldArrowFlag->set_local_euler_angles({0, 0, 90});

    engine::RectTransform* list = rect("List", root->game_object(), {0, 0}, {200, 0});
    dd->itemButtonRoot = list;
    dd->_menuRoot = list;
    DropDownItemElement* templ = element("Template", list->game_object(), {200, 30});
    engine::Ref<DropDownItemElement> item(templ);
    templ->get_component<engine::Button>()->on_click.add_listener([self, item] { self->OnElementToggle(item.get()); });
    dd->itemTemplate = templ;

    engine::GameObject* mask = rect("Mask", root->game_object(), {0, 0}, {10, 10})->game_object();
    mask->add_component<engine::Image>()->set_color({0, 0, 0, 0.5f});
    mask->add_component<engine::Button>()->on_click.add_listener([self] { self->ToggleFold(); });
    dd->menuBgMask = mask->get_component<engine::RectTransform>();
    return dd;
}

} // namespace drop_down_test

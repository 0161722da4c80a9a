#pragma once
// A screen of 800 x 600 and helpers that build canvases and rectangles.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace ui_test {

using namespace engine;

class UiTest : public testing_support::EngineTest {
protected:
    UiTest() { engine().screen().set_size(800, 600); }

    GameObject* make_canvas(const std::string& name = "Canvas", int sorting_order = 0) {
        GameObject* go = GameObject::create(name);
        go->add_component<RectTransform>();
        auto* canvas = go->add_component<Canvas>();
        canvas->set_sorting_order(sorting_order);
        go->add_component<GraphicRaycaster>();
        return go;
    }

    // A rectangle under a parent, anchored at `anchor` (both anchors), with its pivot there too.
    RectTransform* make_rect(const std::string& name, GameObject* parent, Vector2 anchored, Vector2 size,
                             Vector2 anchor = {0.5f, 0.5f}) {
        GameObject* go = GameObject::create(name, parent->transform());
        auto* rt = go->add_component<RectTransform>();
        rt->set_anchors(anchor, anchor);
        rt->set_pivot(anchor);
        rt->set_size_delta(size);
        rt->set_anchored_position(anchored);
        return rt;
    }

    // A rectangle with an image (a raycast target) in the middle of a parent.
    Image* make_image(const std::string& name, GameObject* parent, Vector2 anchored, Vector2 size) {
        RectTransform* rt = make_rect(name, parent, anchored, size);
        return rt->game_object()->add_component<Image>();
    }
};

} // namespace ui_test

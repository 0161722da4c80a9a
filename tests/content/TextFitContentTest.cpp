// Every text of every scene and template fits its box (at its best-fit size),
// and every button says what it does: a caption or an icon. Scenes are walked
// once they have run a few seconds (their start-up code has filled the texts
// and opened the first panels); templates are made under a screen canvas.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPressCheck.h"
#include "support/EngineTest.h"

namespace {

std::string path_of(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->game_object()->name() + "/" + path;
    return path;
}

// Whether anything of the button is drawn: a button whose graphics are all
// switched off or clear (a house advert before its picture came) shows nothing
// and takes no press.
bool drawn(engine::GameObject* button) {
    for (engine::Graphic* g : button->get_components_in_children<engine::Graphic>())
        if (g->is_active_and_enabled() && g->color().a > 0) return true;
    return false;
}

// A caption (a text with something to read) or an icon (a picture, or an
// image of its own inside the button, as a paint cell's swatch).
bool has_caption_or_icon(engine::GameObject* button) {
    for (engine::Text* text : button->get_components_in_children<engine::Text>())
        if (!text->displayed_text().empty()) return true;
    for (engine::Image* image : button->get_components_in_children<engine::Image>())
        if (image->sprite() || image->game_object() != button) return true;
    return false;
}

class TextFitContentTest : public testing_support::EngineTest {
protected:
    TextFitContentTest() { content::register_content(engine()); }

    // The faults of every object shown now, each "<where>: <path> ...".
    void check_all(const std::string& where) {
        for (engine::Text* text : engine().find_objects_of_type<engine::Text>()) {
            if (!text->is_active_and_enabled() || text->displayed_text().empty()) continue;
            if (!text->game_object()->get_component_in_parent<engine::Canvas>()) continue;
            if (text->overflows())
                faults.push_back(where + ": " + path_of(text->game_object()) + " \"" + text->displayed_text() +
                                 "\" overflows its box");
        }
        for (engine::Button* button : engine().find_objects_of_type<engine::Button>()) {
            if (!button->is_active_and_enabled() || !engine::UiPressCheck::shown(*button->game_object()) ||
                !drawn(button->game_object()))
                continue;
            if (!has_caption_or_icon(button->game_object()))
                faults.push_back(where + ": " + path_of(button->game_object()) + " has no caption or icon");
        }
    }

    // A text that is drawn lies whole on a screen of `width` x `height` pixels.
    void check_on_screen(const std::string& where, int width, int height) {
        const float slack = 1.0f;
        for (engine::Text* text : engine().find_objects_of_type<engine::Text>()) {
            if (!text->is_active_and_enabled() || text->displayed_text().empty() || text->color().a <= 0) continue;
            if (!text->game_object()->get_component_in_parent<engine::Canvas>()) continue;
            if (!engine::UiPressCheck::shown(*text->game_object())) continue;
            // A scrolled list's mask clips what lies outside its view.
            if (text->game_object()->get_component_in_parent<engine::RectMask2D>()) continue;
            for (const auto& c : text->rect_transform()->world_corners())
                if (c.x < -slack || c.y < -slack || c.x > width + slack || c.y > height + slack) {
                    faults.push_back(where + ": " + path_of(text->game_object()) + " \"" + text->displayed_text() +
                                     "\" is cut by the screen's edge");
                    break;
                }
        }
    }

    std::vector<std::string> faults;
};

struct ScreenSize {
    int width, height;
};

class TextFitOnEveryShapeTest : public TextFitContentTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(TextFitOnEveryShapeTest, EveryScenesTextsFitOnTheScreenAndEveryButtonIsLabelled) {
    const ScreenSize size = GetParam();
    engine().screen().set_resolution(size.width, size.height, false);
    auto& scenes = engine().scenes();
    for (int i = 0; i < scenes.build_list_count(); ++i) {
        scenes.load_scene(i);
        run_for(3);
        check_all(scenes.scene_name_at(i));
        check_on_screen(scenes.scene_name_at(i), size.width, size.height);
    }
    for (const auto& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, TextFitOnEveryShapeTest,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{2560, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Templates are looked at as built (a template never runs): the texts and
// buttons active in it.
TEST_F(TextFitContentTest, EveryTemplatesTextsFitAndEveryButtonIsLabelled) {
    engine::Resources& resources = engine().resources();
    for (const std::string& path : resources.paths_under("")) {
        if (!resources.has_template(path)) continue;
        engine::GameObject* root = resources.load_template(path);
        if (!root) continue;
        for (engine::Text* text : root->get_components_in_children<engine::Text>()) {
            if (text->displayed_text().empty() || !text->overflows()) continue;
            faults.push_back(path + ": " + path_of(text->game_object()) + " \"" + text->displayed_text() +
                             "\" overflows its box");
        }
        for (engine::Button* button : root->get_components_in_children<engine::Button>())
            if (!has_caption_or_icon(button->game_object()))
                faults.push_back(path + ": " + path_of(button->game_object()) + " has no caption or icon");
    }
    for (const auto& fault : faults) ADD_FAILURE() << fault;
}

} // namespace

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
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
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

    std::vector<std::string> faults;
};

TEST_F(TextFitContentTest, EveryScenesTextsFitAndEveryButtonIsLabelled) {
    auto& scenes = engine().scenes();
    for (int i = 0; i < scenes.build_list_count(); ++i) {
        scenes.load_scene(i);
        run_for(3);
        check_all(scenes.scene_name_at(i));
    }
    for (const auto& fault : faults) ADD_FAILURE() << fault;
}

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

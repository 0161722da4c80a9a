// Every picture the game shows is drawn: over every scene of the build list
// (after its start-up) and every object template, no image holds a sprite
// without a picture, no sprite animation shows the same picture twice in a
// row, and every sprite path the game data names is in the picture bank.

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/animation/UiAnimation.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/images/PictureBank.h"

namespace {

// Climbs from the object to the root and puts each parent's name in front, so an object Icon under
// Panel under Canvas reads "Canvas/Panel/Icon". The path is used in fault messages only, so two
// siblings sharing a name do no harm.
std::string path_of(const engine::GameObject& go) {
    std::string path = go.name();
    for (engine::Transform* t = go.transform()->parent(); t; t = t->parent()) path = t->game_object()->name() + "/" + path;
    return path;
}

// Compares what is seen, not which object holds it: two sprites match when they share a texture or
// when their textures have equal size and pixels. The size test matters because a 2x8 and a 4x4
// picture have equally long pixel data. Two null entries match; a null beside a sprite does not.
bool same_picture(const std::shared_ptr<engine::Sprite>& a, const std::shared_ptr<engine::Sprite>& b) {
    if (a == b) return true;
    if (!a || !b || !a->texture() || !b->texture()) return false;
    return a->texture() == b->texture() || (a->texture()->width() == b->texture()->width() &&
                                            a->texture()->height() == b->texture()->height() &&
                                            a->texture()->pixels() == b->texture()->pixels());
}

struct Faults {
    std::vector<std::string> blank;      // an image's sprite with no picture
    std::vector<std::string> repeated;   // an animation's neighbouring frames alike
};

// Adds what it finds to the lists instead of failing at once, so one run reports every fault of
// every scene and template.
void check(const engine::GameObject& go, const std::string& where, Faults& faults) {
    for (auto* image : go.get_components<engine::Image>()) {
        // An image with no sprite at all is fine; a sprite that is set but has no texture is the
        // fault.
        for (const auto* sprite : {&image->sprite(), &image->override_sprite()})
            if (*sprite && !(*sprite)->texture())
                faults.blank.push_back(where + ": " + path_of(go) + " (" + (*sprite)->name() + ")");
    }
    // Shared by animations and two-state buttons; loop tells whether the last picture is followed
    // by the first again.
    auto frames = [&](const std::vector<std::shared_ptr<engine::Sprite>>& list, const char* kind, bool loop) {
        for (const auto& sprite : list)
            if (sprite && !sprite->texture())
                faults.blank.push_back(where + ": " + path_of(go) + " " + kind + " (" + sprite->name() + ")");
        // With three pictures a loop compares 0-1, 1-2 and 2-0, and without one it stops after
        // 1-2. A single looping picture is not compared with itself. Adding to i rather than
        // subtracting from the unsigned size keeps an empty list from wrapping round.
        for (std::size_t i = 0; i + 1 < list.size() + (loop && list.size() > 1 ? 1 : 0); ++i)
            if (same_picture(list[i], list[(i + 1) % list.size()]))
                faults.repeated.push_back(where + ": " + path_of(go) + " " + kind + " frames " + std::to_string(i) +
                                          " and " + std::to_string((i + 1) % list.size()));
    };
    for (auto* animation : go.get_components<UiAnimation>()) frames(animation->lSprites, "animation", true);
    for (auto* button : go.get_components<TwoStateButton>()) frames(button->icons, "states", false);
    for (engine::Transform* child : go.transform()->children()) check(*child->game_object(), where, faults);
}

class PictureContentTest : public testing_support::EngineTest {
protected:
    PictureContentTest() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
    }
};

TEST_F(PictureContentTest, EveryImageOfEverySceneAndTemplateHasItsPictureAndAnimationsChangeIt) {
    Faults faults;
    auto& scenes = engine().scenes();
    // With an empty build list the loop below would check nothing and still pass.
    ASSERT_GT(scenes.build_list_count(), 3);
    for (int i = 0; i < scenes.build_list_count(); ++i) {
        scenes.load_scene(i);
        // Gives objects that are made or filled in during start-up time to appear before the tree
        // is walked.
        run_frames(30);
        for (engine::Scene* scene : scenes.loaded_scenes_and_kept())
            for (engine::GameObject* root : scene->root_objects()) check(*root, "scene " + scene->name(), faults);
    }
    auto& resources = engine().resources();
    int templates = 0;
    for (const std::string& path : resources.paths_under(""))
        if (resources.has_template(path))
            if (engine::GameObject* root = resources.load_template(path)) {
                // The template itself is checked, not an instance, so its pictures must be there
                // before any of its code has run.
                check(*root, "template " + path, faults);
                ++templates;
            }
    EXPECT_GT(templates, 20);
    for (const std::string& fault : faults.blank) ADD_FAILURE() << "a sprite without a picture: " << fault;
    for (const std::string& fault : faults.repeated) ADD_FAILURE() << "the same picture twice in a row: " << fault;
}

TEST_F(PictureContentTest, EverySpritePathOfTheGameDataIsInThePictureBank) {
    std::ifstream in(engine().resources().content_dir() + "/resources/game_data.json");
    ASSERT_TRUE(in) << "run from the source tree's root";
    std::stringstream text;
    text << in.rdbuf();
    const std::string data = text.str();
    // Group 1 is the key and group 2 its value; an empty value does not match. The raw string
    // needs its own delimiter because the pattern contains a bracket followed by a quote, which
    // would end a plain one.
    static const std::regex kPath(R"re("(icon|firstPurchaseIcon|viewImage)"\s*:\s*"([^"]+)")re");
    std::set<std::string> paths;
    // The iterator points into data, so that string has to outlive the loop. The set merges paths
    // that several rows share.
    for (auto it = std::sregex_iterator(data.begin(), data.end(), kPath); it != std::sregex_iterator(); ++it) {
        std::string path = (*it)[2].str();
        if ((*it)[1].str() == "viewImage") path = "Icon/" + path;  // the map buttons load "Icon/<view>"
        paths.insert(path);
    }
    ASSERT_GT(paths.size(), 30u);
    for (const std::string& path : paths) {
        auto sprite = engine().resources().load<engine::Sprite>(path);
        EXPECT_TRUE(sprite && sprite->texture()) << path << " has no picture";
    }
}

// The pictures the screens ask for by name are in the bank and are pictures
// (something drawn, not a blank square), and each nine-sliced one leaves a
// middle to stretch.
TEST(PictureBankTest, NamedPicturesAreDrawnAndSlicedOnesHaveAMiddle) {
    const std::vector<std::string> names = PictureBank::names();
    ASSERT_GT(names.size(), 60u);
    for (const char* name : {"UI/Star", "UI/StarEmpty", "UI/Coin", "UI/Lock", "UI/Gift", "UI/BadgeOn", "UI/BadgeOff",
                             "UI/Gas", "UI/Brake", "UI/SteeringWheel", "UI/Button", "UI/Panel", "Icon/Car/car1",
                             "Icon/Wheel/wheel5", "Icon/SceneView/scene6", "Splash/GameLogo"})
        EXPECT_TRUE(PictureBank::has(name)) << name;
    for (const std::string& name : names) {
        auto sprite = PictureBank::sprite(name);
        ASSERT_TRUE(sprite && sprite->texture()) << name;
        const auto& pixels = sprite->texture()->pixels();
        std::size_t drawn = 0;
        std::set<std::uint32_t> colours;
        // Four bytes make one pixel, the fourth being its opacity; pixels at 128 or below count as
        // not drawn.
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            if (pixels[i + 3] > 128) {
                ++drawn;
                // Packs red, green and blue into one number, so (1, 2, 3) becomes 66051 and equal
                // colours fall together in the set.
                colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
            }
        // More than a twentieth of the pixels must be drawn: a 64x64 picture has 16384 bytes, thus
        // 4096 pixels, and needs over 204.
        EXPECT_GT(drawn, pixels.size() / 4 / 20) << name << " is nearly empty";
        EXPECT_GT(colours.size(), 2u) << name << " is one flat colour";
        const engine::Vector4 b = sprite->border;
        // The two borders across a side must add up to less than that side: 10 and 10 fail on a
        // width of 20 and pass on 21.
        if (sprite->has_border()) {
            EXPECT_LT(b.x + b.z, sprite->native_size().x) << name;
            EXPECT_LT(b.y + b.w, sprite->native_size().y) << name;
        }
    }
    // An unknown name gives a null sprite, not a substitute picture, which is what lets the checks
    // above notice a missing one.
    EXPECT_FALSE(PictureBank::sprite("UI/NoSuchPicture"));
}

} // namespace

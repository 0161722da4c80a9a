// The level list's object template "LevelList/LevelIcon": one level's button
// with its number, the no-star mark, the lock, three stars (hidden until a
// level's best stars show them) and two reward slots (icon and text).
//
//   LevelIcon            button, LevelIcon
//     Number             the level number
//     NoStar             shown on an unlocked level without stars
//     Lock               enabled on a locked level
//     Stars/Star1..Star3
//     Rewards/Reward0..Reward1/Icon, Info   one reward a line, laid out for one reward or two

#include "content/Registry.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/selection/LevelIcon.h"
#include "ui/images/PictureBank.h"
#include "ui/images/ImageSpriteSizeSetter.h"

namespace {

namespace t = content::title;
using engine::GameObject;

engine::Image* make_image(const char* name, GameObject* parent, engine::Vector2 position, engine::Vector2 size,
                          engine::Color colour) {
    auto* image = t::make_rect(name, parent, position, size)->game_object()->add_component<engine::Image>();
    image->set_color(colour);
    image->set_raycast_target(false);
    return image;
}

} // namespace

CONTENT_TEMPLATE("LevelList/LevelIcon") {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->set_pivot({0.5f, 0.5f});
    rect->set_size_delta({180, 150});
    root.add_component<engine::Image>()->set_color({0.2f, 0.45f, 0.8f, 1});
    auto* button = root.add_component<engine::Button>();
    auto* icon = root.add_component<LevelIcon>();
    engine::Ref<LevelIcon> self(icon);
    button->on_click.add_listener([self] {
        if (self) self->OnClick();
    });

    icon->levelText = t::make_text("Number", &root, {0, 20}, "");
    icon->nostarImg = make_image("NoStar", &root, {0, -35}, {120, 40}, {1, 1, 1, 1});
    icon->nostarImg->set_sprite(PictureBank::sprite("UI/StarsEmpty"));
    icon->lockimage = make_image("Lock", &root, {60, 45}, {40, 40}, {1, 1, 1, 1});
    icon->lockimage->set_sprite(PictureBank::sprite("UI/Lock"));

    GameObject* stars = t::make_rect("Stars", &root, {0, -35}, {150, 40})->game_object();
    icon->star = stars;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        engine::Image* star = make_image(name.c_str(), stars, {-45.0f + 45.0f * i, 0}, {36, 36}, {1, 1, 1, 1});
        star->set_sprite(PictureBank::sprite("UI/Star"));
        star->game_object()->set_active(false);
        icon->stars.emplace_back(star);
    }

    GameObject* rewards = t::make_rect("Rewards", &root, {0, -95}, {180, 40})->game_object();
    icon->levelRewardRoot = rewards;
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Reward" + std::to_string(i);
        // One line each: a second reward (a vehicle's name, say) is too long to stand beside the first.
        GameObject* slot = t::make_rect(name.c_str(), rewards, {0, -26.0f * i}, {180, 26})->game_object();
        LevelRewardInfo info;
        info.rewardRoot = slot;
        info.rewardImg = make_image("Icon", slot, {-78, 0}, {24, 24}, {1, 1, 1, 1});
        info.rewardText = t::make_text("Info", slot, {24, 0}, "");
        info.rewardText->set_font_size(16);
        info.rewardText->set_alignment(engine::TextAnchor::MiddleLeft);
        info.rewardText->game_object()->get_component<engine::RectTransform>()->set_size_delta({166, 26});
        icon->levelReward.push_back(info);
    }
    // Layouts for one reward and for two, over the same lines: each fills its icons (kept
    // in shape within their box) and texts, and hides the lines it does not use.
    std::vector<ImageSpriteSizeSetter*> fitters;
    for (LevelRewardInfo& slot : icon->levelReward) {
        auto* fit = slot.rewardImg->game_object()->add_component<ImageSpriteSizeSetter>();
        fit->_view = slot.rewardImg;
        fit->setNativeSize = false;
        fit->viewSize = {24, 24};
        fitters.push_back(fit);
    }
    for (std::size_t count = 1; count <= icon->levelReward.size(); ++count) {
        ItemsLayout layout;
        layout.layoutRoot = rewards;
        for (std::size_t i = 0; i < count; ++i) {
            layout.iconImages.emplace_back(fitters[i]);
            layout.itemInfoTexts.emplace_back(icon->levelReward[i].rewardText);
        }
        icon->itemLayout.push_back(std::move(layout));
    }
}

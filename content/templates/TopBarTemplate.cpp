/*
 * Builds the top bar in code on the root object it is handed: a strip along the top edge, its
 * state buttons, the coin and gold shop buttons and the badges on top of them. Small helpers make
 * an image object, give a button its press behaviour and assemble a three-state button; the build
 * function places the results and stores them in the fields of the bar component. Other components
 * then receive parts of those buttons, so a button has to exist before the component that refers
 * to it is wired. A final pass pins the root's direct children to the bar's ends.
 */
#include "content/templates/TopBarTemplate.h"

#include <string>

#include "content/scenes/TitleWidgets.h"
#include "content/scenes/WidgetBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/audio/AudioClip.h"
#include "frame/audio/SoundOpenClose.h"
#include "garage/lottery/DailyLotteryReward.h"
#include "ui/controls/ButtonScaleTween.h"
#include "ui/controls/ButtonSoundOnClick.h"
#include "tools/screenshots/MobileScreenshotBrowerButton.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/topbar/TopBarW.h"
#include "ui/layout/EdgeAnchors.h"
#include "ui/tween/UITween.h"
#include "ui/widget/UITween.h"
#include "frame/audio/SoundBank.h"

namespace content {
namespace {

const engine::Color kButton(0.95f, 0.75f, 0.2f, 1);

// Makes a child object with a placed rectangle and an image, and returns the image; callers reach
// the object through game_object() to add a button, a label or a tween.
engine::Image* Icon(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    auto* rect = object->add_component<engine::RectTransform>();
    rect->set_size_delta(size);
    rect->set_anchored_position(at);
    return object->add_component<engine::Image>();
}

// A bar button grows a little while pressed and carries its click sound (a
// source the bar's sound switcher silences with the effects).
void PressLook(engine::GameObject* button) {
    button->add_component<ButtonScaleTween>();
    button->add_component<ButtonSoundOnClick>()->click = SoundBank::clip("Click", 0.15f);
}

// A bar button; `point` gives it the red point its own state lights.
ThreeStateButton* StateButton(const std::string& name, engine::Transform* parent, float x, const char* label,
                              bool point = false) {
    // The button's own image is the parent of both looks, the label and the red point. The five
    // buttons on the left are 110 apart and 90 wide, which leaves gaps of 20.
    engine::Image* image = Icon(name, parent, {x, 0}, {90, 70});
    image->set_color(kButton);
    auto* button = image->game_object()->add_component<ThreeStateButton>();
    button->_button = image->game_object()->add_component<engine::Button>();
    PressLook(image->game_object());
    engine::Image* selected = Icon("Selected", image->transform(), {0, 0}, {90, 70});
    selected->set_color({1, 0.55f, 0.1f, 1});
    // The looks and the red point cover the button's image, so they are taken out of pointer hits
    // and the press lands on the object that holds the Button.
    selected->set_raycast_target(false);
    engine::Image* unselected = Icon("Unselected", image->transform(), {0, 0}, {90, 70});
    unselected->set_color(kButton);
    unselected->set_raycast_target(false);
    button->selectedObj = selected->game_object();
    button->unSelectedObj = unselected->game_object();
    // A new button starts in its plain look: the selected object is off and the unselected one
    // stays on.
    button->selectedObj->set_active(false);
    content::title::make_label(image->game_object(), label, 20);
    // Without a point the function returns here and does not assign redPoint, so code that reads
    // redPoint must use a button made with point set to true.
    if (!point) return button;
    // Measured from the button's centre, the point spans 25 to 45 across and 15 to 35 up, flush
    // with the top right corner of the 90 by 70 button.
    engine::Image* dot = Icon("RedPoint", image->transform(), {35, 25}, {20, 20});
    dot->set_color({1, 0.1f, 0.1f, 1});
    dot->set_raycast_target(false);
    dot->game_object()->set_active(false);
    button->redPoint = dot;
    return button;
}

} // namespace

// The pinning loop comes last because it visits the children the root has at that moment: a button
// added after it would not be pinned. Badges and labels are children of the buttons and move with
// them.
void build_top_bar(engine::GameObject& root) {
    auto* rect = root.add_component<engine::RectTransform>();
    // Both anchors lie on the top edge, one at each corner, so a width delta of 0 means the full
    // parent width, and the top pivot makes the 80 units hang downwards.
    rect->set_anchors({0, 1}, {1, 1});
    rect->set_pivot({0.5f, 1});
    rect->set_size_delta({0, 80});
    auto* fade = content::widgets::add_fade(root);
    auto* bar = root.add_component<TopBarW>();
    bar->m_tween = fade;
    // The daily bonus's point: today's advert extra still to take.
    bar->dailyButton = StateButton("Daily", root.transform(), -540, "Daily", true);
    // The prize wheel's point: the first free spin still to take.
    bar->dailySpinButton = StateButton("Spin", root.transform(), -430, "Spin", true);
    auto* spin = root.add_component<DailyLotteryReward>();
    // The lottery component is handed the red point's object itself, so this line depends on the
    // Spin button having been made with a point.
    spin->normalButton = bar->dailySpinButton->redPoint->game_object();
    bar->photosButton = StateButton("Photos", root.transform(), -320, "Photos");
    // The photos' badge: the shots saved since the browser was last opened.
    engine::Image* badge = Icon("Badge", bar->photosButton->transform(), {35, 25}, {26, 26});
    badge->set_color({1, 0.1f, 0.1f, 1});
    badge->set_raycast_target(false);
    // The badge starts at zero scale, thus unseen although its object is active, and the component
    // added next holds this transform as its dotFlag.
    badge->transform()->set_local_scale({0, 0, 0});
    auto* unseen = badge->game_object()->add_component<MobileScreenshot::MobileScreenshotBrowerButton>();
    unseen->dotFlag = badge->transform();
    unseen->targetElementCountText = content::title::make_label(badge->game_object(), "0", 16);
    bar->newsButton = StateButton("News", root.transform(), -210, "News");
    bar->infoButton = StateButton("Info", root.transform(), -100, "Info");
    bar->settingButton = StateButton("Setting", root.transform(), 540, "Settings");
    // On the right, Cash spans 140 to 300, Gold 320 to 480 and Setting 495 to 585; widening one of
    // them soon makes it overlap its neighbour.
    engine::Image* cash = Icon("Cash", root.transform(), {220, 0}, {160, 60});
    cash->set_color(kButton);
    bar->cashButton = cash->game_object()->add_component<engine::Button>();
    PressLook(cash->game_object());
    content::title::make_label(cash->game_object(), "+ Coins", 22);
    // The coin shop's own button slides up out of the bar while the shop is open and back after.
    auto* adder = cash->game_object()->add_component<UITween>();
    adder->tweenType = UITween::UITweenType::uiPosition;
    adder->tweenName = "CoinAdder";
    adder->showTime = 0.2f;
    adder->hideTime = 0.2f;
    // All three positions keep x at 220, the place Cash was given above, so the tween changes the
    // height alone: 120 to 0 on show, and to 120 on hide.
    adder->showStartPosition = {220, 120, 0};
    adder->showTargetPosition = {220, 0, 0};
    adder->hidePosition = {220, 120, 0};
    engine::Image* gold = Icon("Gold", root.transform(), {400, 0}, {160, 60});
    gold->set_color(kButton);
    bar->golaButton = gold->game_object()->add_component<engine::Button>();
    PressLook(gold->game_object());
    root.add_component<SoundOpenClose>();
    content::title::make_label(gold->game_object(), "+ Gold", 22);
    // The bar's buttons keep to its two ends on every width of screen.
    for (int i = 0; i < root.transform()->child_count(); ++i)
        if (auto* button = root.transform()->get_child(i)->game_object()->get_component<engine::RectTransform>())
            EdgeAnchors::Pin(*button, {1280, 80}, 0.0f);
}

} // namespace content

/*
 * Builds the gift's flight, its dialog and its reward as separate components and joins them with
 * event listeners. A tap on the gift goes to FlyRewardControl, the dialog's buttons go to
 * DialogPanel_FlyReward, and the control's success event triggers the reward. The listeners hold
 * Refs and do nothing once their target is gone. The flight's root is kept inactive until
 * everything it refers to has been filled in.
 */
#include "content/scenes/FlyingGiftUi.h"

#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/DialogPanel_FlyReward.h"
#include "services/ads/FlyFollowSpline.h"
#include "services/ads/FlyRewardControl.h"
#include "services/ads/FlyRewards.h"
#include "services/ads/FlyRewardsDemo.h"
#include "services/ads/WatchAdWitchTwoStates_FlyReward.h"
#include "ui/controls/ButtonScaleTween_FlyReward.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/tween/UITween.h"

namespace content {

namespace t = content::title;
using engine::GameObject;
using engine::Vector2;

namespace {

// The gift's dialog: the offer with its two answers, and the no-video tip.
DialogPanel_FlyReward* build_dialog(GameObject* canvas) {
    GameObject* panel = t::make_rect("GiftDialog", canvas, {0, 0}, {640, 360})->game_object();
    panel->add_component<engine::Image>()->set_color({0.1f, 0.12f, 0.16f, 0.97f});
    panel->add_component<DialogReport>();
    // The dialog grows from nothing to full size in 0.25 s and shrinks back to nothing in 0.2 s.
    auto* tween = panel->add_component<UITween>();
    tween->tweenType = UITween::UITweenType::uiScale;
    tween->tweenName = "DialogPanel";
    tween->showTime = 0.25f;
    tween->hideTime = 0.2f;
    tween->showStartScale = {0, 0, 0};
    tween->showTargetScale = {1, 1, 1};
    tween->hideScale = {0, 0, 0};
    auto* dialog = panel->add_component<DialogPanel_FlyReward>();
    dialog->info = t::make_text("Info", panel, {0, 80}, "", {600, 60});
    // The tip shares its position with Info, so only one of the two texts can be readable at a
    // time.
    GameObject* noAd = t::make_text("NoVideo", panel, {0, 80}, "No video available.\nPlease check your internet connection.")
                           ->game_object();
    // Two lines of text need more height than the 60 given to the single-line Info.
    noAd->get_component<engine::RectTransform>()->set_size_delta({600, 100});
    dialog->noImageObject = noAd;
    engine::Ref<DialogPanel_FlyReward> d(dialog);

    // Made without a handler, because the handler needs the watch component, which is added to
    // this button's own object just below.
    engine::Button* yes = t::make_button("Yes", panel, {-140, -80}, {240, 90}, {});
    auto* watch = yes->game_object()->add_component<WatchAdWitchTwoStates_FlyReward>();
    // Both labels fill the same button, one for each state of the video, so they must not be shown
    // together.
    watch->availableObject = t::make_label(yes->game_object(), "Watch video", 28)->game_object();
    watch->noAvailableObject = t::make_label(yes->game_object(), "No video", 28)->game_object();
    engine::Ref<WatchAdWitchTwoStates_FlyReward> w(watch);
    yes->on_click.add_listener([w] {
        if (w) w->OnClickWatchVideo();
    });
    // The watch component reports the outcome, and the dialog decides what follows: a paid-out
    // video and a missing one take separate paths.
    watch->OnReward.add_listener([d] {
        if (d) d->OnWatchAdSucceed();
    });
    watch->onNoAvailable.add_listener([d] {
        if (d) d->OnNoAD();
    });
    dialog->yes = yes->game_object();
    engine::Button* no = t::make_button("No", panel, {140, -80}, {240, 90}, [d] {
        if (d) d->OnNo();
    });
    t::make_label(no->game_object(), "No, thanks", 28);
    dialog->no = no->game_object();
    // OK spans x -120 to 120 and so overlaps both Yes (-260 to -20) and No (20 to 260). It can
    // only replace them, not join them.
    engine::Button* ok = t::make_button("OK", panel, {0, -80}, {240, 90}, [d] {
        if (d) d->OnOK();
    });
    t::make_label(ok->game_object(), "OK", 28);
    dialog->ok = ok->game_object();
    // The corner X gives the same answer as No.
    engine::Button* close = t::make_button("Close", panel, {280, 140}, {60, 60}, [d] {
        if (d) d->OnNo();
    });
    t::make_label(close->game_object(), "X", 28);
    dialog->closeButton = close->game_object();
    panel->set_active(false);
    return dialog;
}

} // namespace

void build_flying_gift() {
    // A canvas of its own over the driving controls: the gift flies over them
    // and its dialog covers them while the game is paused.
    GameObject* canvas = t::make_canvas("GiftCanvas", 20);
    GameObject* root = t::make_rect("FlyGift", canvas, {0, 0}, {1280, 720})->game_object();
    // Inactive while it is put together, so that nothing under it runs before the paths, the gift
    // and the dialog are set on the control.
    root->set_active(false);
    auto* control = root->add_component<FlyRewardControl>();

    // Two flights across the upper half of the screen, one each way, ten seconds long.
    const Vector2 ends[2][2] = {{{-720, 150}, {720, 190}}, {{720, 60}, {-720, 140}}};
    for (int i = 0; i < 2; ++i) {
        GameObject* path = t::make_rect(i == 0 ? "PathRight" : "PathLeft", root, {0, 0}, {1, 1})->game_object();
        auto* spline = path->add_component<engine::Spline>();
        spline->add_control_point({ends[i][0].x, ends[i][0].y, 0});
        // The middle point lies 60 above the average height of the two ends, which arches the
        // flight: the first path gets (150 + 190) / 2 + 60 = 230, the second 160.
        spline->add_control_point({0, (ends[i][0].y + ends[i][1].y) / 2 + 60, 0});
        spline->add_control_point({ends[i][1].x, ends[i][1].y, 0});
        control->pathList.emplace_back(spline);
    }

    engine::Ref<FlyRewardControl> c(control);
    // Starts where the first path starts. At x -720 a gift 110 wide reaches only to -665, outside
    // the left edge of a 1280-wide layout at -640.
    engine::Button* gift = t::make_button("Gift", root, {-720, 150}, {110, 110}, [c] {
        if (c) c->OnClickGift();
    });
    gift->game_object()->get_component<engine::Image>()->set_color({1, 0.45f, 0.6f, 1});
    t::make_label(gift->game_object(), "Gift!", 30);
    // Pressed, the gift swells a tenth over the scale it flies at.
    gift->game_object()->add_component<ButtonScaleTween_FlyReward>()->isRelative = true;
    auto* follower = gift->game_object()->add_component<FlyFollowSpline>();
    // The ends are 1440 apart, so a straight crossing at 150 a second takes 9.6 s, and the arch
    // adds a little.
    follower->Speed = 150;
    follower->overEvents.add_listener([c] {
        if (c) c->Close();
    });
    control->flyingGift = gift->game_object();
    // The dialog hangs on the canvas beside the root, not under it, so switching the root off does
    // not take the dialog with it.
    control->dialogPanel_FlyReward = build_dialog(canvas);

    // The reward table: fuel +100 % (the game's configuration of it).
    auto* rewards = root->add_component<FlyRewards>();
    root->add_component<FlyRewardsDemo>()->FlyRewardsAciton = rewards;
    engine::Ref<FlyRewards> r(rewards);
    // The reward hangs on the control's event, so neither the dialog nor the video button needs to
    // know what is paid.
    control->watchAdSucceedEvents.add_listener([r] {
        if (r) r->InvokeRandomAction();
    });
    root->set_active(true);
}

} // namespace content

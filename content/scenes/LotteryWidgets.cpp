/*
 * Builds the prize lottery panel and the garage's top bar from UI objects. Three spinners (a
 * wheel, a sliding row and a hopping frame) are made at one place and share a single
 * LotteryReward, whose lottery field names the one in use. The style buttons change that field
 * while no spin is running. Each spinner reports its prize through its reward event, first to
 * LotteryReward and then to DailyLotteryReward. The listeners outlive the build function, so they
 * capture Refs by value and test them before use.
 */
#include "content/scenes/LotteryWidgets.h"

#include <cmath>
#include <string>

#include "content/scenes/TitleWidgets.h"
#include "content/scenes/WidgetBuilders.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/lottery/DailyLotteryReward.h"
#include "garage/lottery/FlashLight.h"
#include "garage/lottery/FlashLightControl.h"
#include "garage/lottery/LotteryAxisMoveControl.h"
#include "garage/lottery/LotteryAxisMoveElement.h"
#include "garage/lottery/LotteryFrameMoveControl.h"
#include "garage/lottery/LotteryFrameMoveElement.h"
#include "garage/lottery/LotteryItemClaimDialog.h"
#include "garage/lottery/LotteryReward.h"
#include "garage/lottery/LotteryWheelControl.h"
#include "garage/lottery/LotteryWheelElement.h"
#include "services/ads/WatchADsGetRewardNoWait.h"
#include "ui/images/ImageSpriteSizeSetter.h"
#include "ui/widget/UITween.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetManager.h"

namespace content {
namespace {

using engine::GameObject;
namespace t = content::title;

// The three spinners all sit here and overlap, which works because only one of them is active at a
// time.
constexpr engine::Vector2 kSpinnerAt{-260, -30};

// The parts every prize view has: background, icon, name, and the used-up mark.
template <class Element>
Element* prize_view(GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    // Positions count from the middle of the root, so the name and info lines keep 14 units from
    // the edges at any height: for a size of 110 by 120 the name is at -120 / 2 + 14 = -46 and the
    // info at 46.
    GameObject* root = t::make_rect(name, parent, at, size)->game_object();
    auto* element = root->add_component<Element>();
    auto* bg = root->add_component<engine::Image>();
    bg->set_color({0.25f, 0.3f, 0.4f, 1});
    bg->set_raycast_target(false);
    element->itemBg = bg;
    GameObject* icon = t::make_rect("Icon", root, {0, 10}, {60, 60})->game_object();
    icon->add_component<engine::Image>()->set_raycast_target(false);
    element->iconImage = icon->add_component<ImageSpriteSizeSetter>();
    element->nameText = t::make_text("Name", root, {0, -size.y / 2 + 14}, "");
    element->infoText = t::make_text("Info", root, {0, size.y / 2 - 14}, "");
    GameObject* gone = t::make_rect("UsedUp", root, {0, 0}, size)->game_object();
    gone->add_component<engine::Image>()->set_color({0, 0, 0, 0.6f});
    // Both overlays start hidden and come after the icon and texts, so they cover them when shown.
    // The element gets them in its flag lists, which is how it can reach them later.
    gone->set_active(false);
    element->noAvailableFlags.emplace_back(gone);
    GameObject* selected = t::make_rect("Selected", root, {0, 0}, size)->game_object();
    selected->add_component<engine::Image>()->set_color({1, 0.9f, 0.3f, 0.3f});
    selected->set_active(false);
    element->selectFlagItems.emplace_back(selected);
    return element;
}

// The rotor is both the part that turns and the parent of the slices, so the slices turn with it.
// The selector and the lamps hang on the root instead and stay still.
LotteryWheelControl* build_wheel(GameObject* panel) {
    GameObject* root = t::make_rect("Wheel", panel, kSpinnerAt, {460, 460})->game_object();
    auto* wheel = root->add_component<LotteryWheelControl>();
    wheel->duration = 4;
    wheel->additionRoundCount = 3;
    GameObject* rotor = t::make_rect("Rotor", root, {0, 0}, {440, 440})->game_object();
    wheel->rotationRoot = rotor->transform();
    wheel->itemsParent = rotor->transform();
    // A slice: its fill covers the slice's angle round the wheel's middle, its prize sits out at the rim.
    GameObject* slice = t::make_rect("Slice", rotor, {0, 0}, {440, 440})->game_object();
    auto* element = slice->add_component<LotteryWheelElement>();
    GameObject* bgRoot = t::make_rect("Bg", slice, {0, 0}, {440, 440})->game_object();
    element->bgItemParent = bgRoot->transform();
    auto* fill = bgRoot->add_component<engine::Image>();
    fill->set_type(engine::Image::Type::Filled);
    fill->set_fill_method(engine::Image::FillMethod::Radial360);
    // From the top, counter-clockwise: turned back by half a slice, the slice is centred on its prize.
    fill->set_fill_origin(static_cast<int>(engine::Image::Origin360::Top));
    // A slice of 45 degrees, for example, fills from the top to 45 degrees counter-clockwise;
    // turned back by 22.5 it reaches 22.5 degrees to either side of the top, where the icon sits.
    fill->set_fill_clockwise(false);
    fill->set_raycast_target(false);
    element->bgFills.emplace_back(fill);
    GameObject* icon = t::make_rect("Icon", slice, {0, 170}, {50, 50})->game_object();
    icon->add_component<engine::Image>()->set_raycast_target(false);
    element->iconImage = icon->add_component<ImageSpriteSizeSetter>();
    // The prize's name runs along the slice's middle, from the hub out to the rim.
    element->nameText = t::make_text("Name", slice, {0, 125}, "");
    element->nameText->set_font_size(18);
    element->nameText->game_object()->get_component<engine::RectTransform>()->set_size_delta({170, 30});
    // The quarter turn stands the 170 by 30 text box on end, so its long side follows the radius.
    // Centred at 125, it runs from 125 - 85 = 40 to 125 + 85 = 210, just inside the rotor's radius
    // of 220.
    element->nameText->transform()->set_local_euler_angles({0, 0, 90});
    GameObject* gone = t::make_rect("UsedUp", slice, {0, 150}, {60, 80})->game_object();
    gone->add_component<engine::Image>()->set_color({0, 0, 0, 0.6f});
    gone->set_active(false);
    element->noAvailableFlags.emplace_back(gone);
    wheel->itemTemplate = element;
    wheel->wheelColorDatas = {{{engine::Color(0.9f, 0.3f, 0.3f, 1)}}, {{engine::Color(0.95f, 0.8f, 0.25f, 1)}},
                              {{engine::Color(0.3f, 0.6f, 0.95f, 1)}}};
    // With a height of 40 around y 240 its lower edge is at 220, exactly on the top of the rotor.
    GameObject* selector = t::make_rect("Selector", root, {0, 240}, {30, 40})->game_object();
    selector->add_component<engine::Image>()->set_color({1, 1, 1, 1});
    // The light ring round the wheel: a run of three lamps chasing round.
    GameObject* lights = t::make_rect("Lights", root, {0, 0}, {500, 500})->game_object();
    auto* ring = lights->add_component<FlashLightControl>();
    ring->lightsParent = lights->transform();
    ring->lightState = FlashLightControl::LightState::RuningHorseLamp;
    ring->horseLampCount = 3;
    ring->stateInterval = 0.15f;
    for (int i = 0; i < 16; ++i) {
        // Steps of 360 / 16 = 22.5 degrees. Sine for x and cosine for y start at the top and go
        // clockwise: lamp 0 is at (0, 245) and lamp 4 at (245, 0). lightItems is filled in this
        // order, so neighbours in the list are neighbours on the ring.
        const float a = static_cast<float>(i) * 6.2831853f / 16;
        GameObject* lamp = t::make_rect(("Lamp" + std::to_string(i)).c_str(), lights,
                                        {245 * std::sin(a), 245 * std::cos(a)}, {18, 18})->game_object();
        auto* light = lamp->add_component<FlashLight>();
        // The lit and unlit faces share one spot and go into separate lists, so that a lamp's
        // state can show one and hide the other.
        GameObject* on = t::make_rect("On", lamp, {0, 0}, {18, 18})->game_object();
        on->add_component<engine::Image>()->set_color({1, 0.95f, 0.5f, 1});
        GameObject* off = t::make_rect("Off", lamp, {0, 0}, {18, 18})->game_object();
        off->add_component<engine::Image>()->set_color({0.35f, 0.3f, 0.2f, 1});
        light->onStateFlags.emplace_back(on);
        light->offStateFlags.emplace_back(off);
        ring->lightItems.emplace_back(light);
    }
    return wheel;
}

// The root is a fixed window of 600 by 140 whose mask clips the prizes, while the Items object
// below it is what moves.
LotteryAxisMoveControl* build_row(GameObject* panel) {
    GameObject* root = t::make_rect("Row", panel, kSpinnerAt, {600, 140})->game_object();
    root->add_component<engine::Image>()->set_color({0, 0, 0, 0.3f});
    root->add_component<engine::RectMask2D>();
    auto* row = root->add_component<LotteryAxisMoveControl>();
    // The step between prizes: they are 110 wide, which leaves gaps of 10, and 600 / 120 = 5 steps
    // fit in the window.
    row->elementOffset = 120;
    row->duration = 4;
    GameObject* moving = t::make_rect("Items", root, {0, 0}, {120, 120})->game_object();
    row->axisMoveRoot = moving->transform();
    row->itemsParent = moving->transform();
    // The centre and the two limits belong to the root and not to Items, so they stay put as fixed
    // marks while the prizes slide past. The limits lie on the window's edges at -300 and 300.
    row->centerPivot = t::make_rect("Centre", root, {0, 0}, {4, 140})->game_object()->transform();
    row->minLimit = t::make_rect("Min", root, {-300, 0}, {2, 2})->game_object()->transform();
    row->maxLimit = t::make_rect("Max", root, {300, 0}, {2, 2})->game_object()->transform();
    row->itemTemplate = prize_view<LotteryAxisMoveElement>(moving, "Prize", {0, 0}, {110, 120});
    GameObject* mark = t::make_rect("Mark", root, {0, 75}, {24, 24})->game_object();
    mark->add_component<engine::Image>()->set_color({1, 1, 1, 1});
    return row;
}

// The places and the prizes are kept apart: empty slot objects mark where a prize can go, and the
// prizes themselves live under Items.
LotteryFrameMoveControl* build_frame(GameObject* panel) {
    GameObject* root = t::make_rect("Frame", panel, kSpinnerAt, {680, 360})->game_object();
    auto* frame = root->add_component<LotteryFrameMoveControl>();
    frame->duration = 1;
    frame->frameShowTweenDuration = 0.05f;
    frame->frameHideTweenDuration = 0.03f;
    frame->tweenAnimationCurve = engine::AnimationCurve::linear(0, 0, 1, 0.15f);
    // Eighteen slots round a rectangle, clockwise from the top left.
    GameObject* slots = t::make_rect("Slots", root, {0, 0}, {680, 360})->game_object();
    // Captured by reference, so the numbering runs on through all the loops below and every slot
    // gets a name of its own.
    int made = 0;
    auto slot = [&](float x, float y) {
        t::make_rect(("Slot" + std::to_string(made++)).c_str(), slots, {x, y}, {100, 100});
    };
    for (int i = 0; i < 6; ++i) slot(-275 + 110.0f * i, 130);
    for (int i = 0; i < 3; ++i) slot(275, 20 - 110.0f * i + 0);
    for (int i = 0; i < 6; ++i) slot(275 - 110.0f * i, -200 + 0);
    for (int i = 0; i < 3; ++i) slot(-275, -90 + 110.0f * i);
    frame->itemPositionParents.emplace_back(slots->transform());
    // Has to come after the slots are made and their parent is listed, or there would be no
    // positions to collect.
    frame->GetItemPositions();
    GameObject* items = t::make_rect("Items", root, {0, 0}, {680, 360})->game_object();
    frame->itemsParent = items->transform();
    frame->itemTemplate = prize_view<LotteryFrameMoveElement>(items, "Prize", {0, 0}, {100, 100});
    // Made last so that it draws over the prizes. At 110 it stands out by 5 on each side of a
    // prize of 100, and its canvas group lets the whole highlight fade as one.
    GameObject* highlight = t::make_rect("Highlight", root, {0, 0}, {110, 110})->game_object();
    highlight->add_component<engine::Image>()->set_color({1, 0.9f, 0.2f, 0.5f});
    highlight->transform()->set_local_scale({1, 1, 1});
    frame->frameCanvasGroup = highlight->add_component<engine::CanvasGroup>();
    return frame;
}

} // namespace

// The reward components come first because the spinners' events, the buttons and the claim dialog
// are all tied to them. Their fields are filled in step by step down to the claim dialog, so the
// panel is fully wired only at the end.
void build_lottery_panel(GameObject& root) {
    content::widgets::make_widget_root(root);
    root.add_component<Orvane::Widget::Widget>();
    content::widgets::add_backdrop(root, 0.95f);
    t::make_text("Caption", &root, {0, 300}, "Prize wheel");

    auto* reward = root.add_component<LotteryReward>();
    auto* daily = root.add_component<DailyLotteryReward>();
    daily->lotteryReward = reward;
    daily->analyticsKeyWord = "Lottery";
    engine::Ref<LotteryReward> r(reward);
    engine::Ref<DailyLotteryReward> d(daily);

    LotteryWheelControl* wheel = build_wheel(&root);
    LotteryAxisMoveControl* row = build_row(&root);
    LotteryFrameMoveControl* frame = build_frame(&root);
    // Only the wheel starts visible, and it has to match the spinner set as reward->lottery.
    row->game_object()->set_active(false);
    frame->game_object()->set_active(false);
    reward->lottery = wheel;
    // The casts give the list one element type, without which it would not compile. All three
    // spinners are hooked up here, so a change of style needs no new listeners.
    for (LotteryBaseControl* spinner : {static_cast<LotteryBaseControl*>(wheel), static_cast<LotteryBaseControl*>(row),
                                        static_cast<LotteryBaseControl*>(frame)}) {
        // The prize first, so that the spin's markers and badges read the state it leaves.
        spinner->callbackEvents.rewardItemEvent.add_listener([r, d](LotteryBaseElement* prize) {
            if (r) r->OnReward(prize);
            if (d) d->FinishSpinAction();
        });
    }

    // The spinner styles: the chosen one shows the prizes and spins.
    GameObject* styles = t::make_rect("Styles", &root, {380, 200}, {360, 80})->game_object();
    engine::Ref<LotteryBaseControl> spinners[] = {wheel, row, frame};
    const char* names[] = {"Wheel", "Row", "Frame"};
    for (int i = 0; i < 3; ++i) {
        engine::Ref<LotteryBaseControl> chosen = spinners[i];
        // Each button's listener keeps its own copy of the list, since the local array is gone
        // once this function returns.
        std::vector<engine::Ref<LotteryBaseControl>> all(std::begin(spinners), std::end(spinners));
        t::make_label(t::make_button(names[i], styles, {-120.0f + 120 * i, 0}, {110, 70}, [r, chosen, all] {
                          // No change of style during a spin: it would switch off the spinner in
                          // motion and point the reward at another one.
                          if (!r || !chosen || (r->lottery && r->lottery->inAction())) return;
                          for (const auto& s : all)
                              if (s) s->game_object()->set_active(s.get() == chosen.get());
                          r->lottery = chosen;
                          // The prizes are handed over on every switch, after the spinner is
                          // active and set as the current one, so it shows the reward's present
                          // list and not the one from its last use.
                          chosen->SetDatas(r->viewDatas);
                      })->game_object(),
                      names[i], 24);
    }

    // The free spin goes through DailyLotteryReward, whereas the advert spin below starts
    // LotteryReward directly.
    engine::Button* spin = t::make_button("Spin", &root, {380, 60}, {220, 90}, [d] {
        if (d) d->DailyNormalSpinButtonClick();
    });
    t::make_label(spin->game_object(), "Free spin");
    reward->lotteryButton = spin;
    daily->normalButton = spin->game_object();

    GameObject* watch = t::make_rect("WatchAd", &root, {380, -60}, {220, 90})->game_object();
    auto* advert = watch->add_component<WatchADsGetRewardNoWait>();
    advert->keyWord = "Lottery";
    // The two buttons have the same place, size and caption, so the player sees one button
    // whichever is shown. This one has no action of its own: its spin comes from the OnReward
    // listener below.
    advert->watchAdButton = t::make_button("Watch", watch, {0, 0}, {220, 90}, {});
    t::make_label(advert->watchAdButton->game_object(), "Spin for an advert", 22);
    advert->noAdButton = t::make_button("NoAd", watch, {0, 0}, {220, 90}, [r] {
        if (r) r->OnNoAd();
    });
    t::make_label(advert->noAdButton->game_object(), "Spin for an advert", 22);
    advert->OnReward.add_listener([r] {
        if (r && r->lottery && !r->lottery->inAction()) {
            // Set before the spin starts, so that whatever reads it from then on already finds the
            // advert spin used.
            DailyLotteryReward::set_HasUsedWatchAdSpin(true);
            r->StartAction();
        }
    });
    reward->watchaAdButton = watch;

    // The prize's tip; "one more spin" spins again by itself.
    GameObject* claimRoot = t::make_rect("Claim", &root, {0, 0}, {520, 300})->game_object();
    claimRoot->add_component<engine::Image>()->set_color({0.15f, 0.2f, 0.3f, 1});
    auto* claim = claimRoot->add_component<LotteryItemClaimDialog>();
    GameObject* claimIcon = t::make_rect("Icon", claimRoot, {0, 60}, {90, 90})->game_object();
    claim->icons.emplace_back(claimIcon->add_component<engine::Image>());
    claim->icons.back()->set_raycast_target(false);
    claim->infoText = t::make_text("Info", claimRoot, {0, -20}, "");
    engine::Ref<LotteryItemClaimDialog> c(claim);
    t::make_label(t::make_button("Claim", claimRoot, {0, -100}, {200, 70}, [c] {
                      if (c) c->OnClaim();
                  })->game_object(),
                  "Claim");
    reward->claimDialog = claim;
    reward->autoLotteryChangceRewardAction.add_listener([r] {
        if (r) r->StartActionWithDelay(0.5f);
    });
    reward->additionInitAction.add_listener([r] {
        if (!r) return;
        r->ToggleLotteryButton(true);
        r->ToggleWatchAdButton(true);
    });

    // Closing pops the widget manager's stack and does not name this panel, so the panel has to be
    // on top when the button is pressed. Without a manager the press does nothing.
    t::make_label(t::make_button("Close", &root, {560, 290}, {80, 80}, [] {
                      if (auto* manager = Orvane::Widget::WidgetManager::Instance()) manager->Pop();
                  })->game_object(),
                  "X");
}

// If the top bar's template gives no object, the garage simply goes without the bar.
void add_garage_top_bar(GameObject* canvas) {
    GameObject* bar = engine::Engine::current().resources().instantiate("Widgets/TopBar");
    if (!bar) return;
    // With false the bar keeps its local layout and takes it relative to the canvas, instead of
    // holding its old world position.
    bar->transform()->set_parent(canvas->transform(), false);
    // Scripts look for Canvas/TopBar, so the copy needs this exact name.
    bar->set_name("TopBar");
    if (auto* fade = bar->get_component<Orvane::Widget::UITween>()) fade->autoPlay = true;
}

} // namespace content

// The title scene "Cover" (build index 1): sound and music switches, the
// settings panel with the control scheme, help, career and free ride with its star lock, the title
// music and the back key's exit dialog.

#include "content/Registry.h"
#include "content/scenes/TitleWidgets.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/ads/houseadnew.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/audio/BGMStayCtrl.h"
#include "frame/audio/SoundSetting.h"
#include "content/templates/PromotionTemplates.h"
#include "ui/layout/EdgeAnchors.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/title/BackKeyButton.h"
#include "ui/controls/ONOFF.h"
#include "ui/images/SetStarFill.h"
#include "ui/title/CheckExitGame.h"
#include "ui/title/Cover.h"
#include "ui/tween/UITween.h"
#include "vehicle/cockpit/CtrlChoose.h"
#include "content/scenes/GameSounds.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace t = content::title;

// Dark text on the yellow buttons.
constexpr engine::Color kOnButton{0.12f, 0.1f, 0.08f, 1};

// A dark panel face; presses go to the panel's buttons only.
// A panel over the title: it shades the whole screen, which takes the presses
// meant for the menu behind, and shows its body of `size` in the middle.
void add_panel_look(GameObject* panel, engine::Vector2 size) {
    panel->get_component<engine::RectTransform>()->set_size_delta({1280, 720});
    panel->add_component<engine::Image>()->set_color({0, 0, 0, 0.5f});
    auto* face = t::make_rect("Body", panel, {0, 0}, size)->game_object()->add_component<engine::Image>();
    face->set_color({0.1f, 0.12f, 0.16f, 0.95f});
    face->set_raycast_target(false);
}

// A panel that scales in from nothing on show and back to nothing on hide.
void add_scale_tween(GameObject* panel, const char* id, bool shown) {
    auto* tween = panel->add_component<UITween>();
    tween->tweenType = UITween::UITweenType::uiScale;
    tween->tweenName = id;
    tween->showTime = 0.25f;
    tween->hideTime = 0.2f;
    tween->showStartScale = {0, 0, 0};
    tween->showTargetScale = {1, 1, 1};
    tween->hideScale = {0, 0, 0};
    panel->transform()->set_local_scale(shown ? Vector3{1, 1, 1} : Vector3{0, 0, 0});
}

} // namespace

CONTENT_SCENE(1, "Cover") {
    // The title music and the menu sounds; the manager stays for the whole run.
    GameObject* audio = GameObject::create("AudioManager");
    auto* manager = audio->add_component<engine::AudioManager>();
    GameObject* playlist = GameObject::create(engine::PlaylistController::kObjectName, audio->transform());
    auto* controller = playlist->add_component<engine::PlaylistController>();
    controller->start_playlist_on_awake = false;
    controller->start_playlist_name = "Cover";
    content::set_scene_music("Cover");  // the run's controller, when this scene's copy gives way to it
    // Every group and playlist of the game, the title music and the gift's tune among them.
    content::add_game_sounds(manager);

    GameObject* music = GameObject::create("Music");
    music->add_component<BGMStayCtrl>()->MusicName = "Cover";
    music->add_component<SoundSetting>();

    GameObject* canvas = t::make_canvas("Canvas");
    GameObject* title = GameObject::create("Title");
    auto* cover = title->add_component<Cover>();
    engine::Ref<Cover> c(cover);

    t::make_backdrop(canvas);
    GameObject* menu = t::make_rect("Menu", canvas, {0, 0}, {1280, 720})->game_object();
    add_scale_tween(menu, "Cover", false);
    engine::Text* name = t::make_text("Name", menu, {0, 250}, "City Bus Driver");
    name->set_font_size(56);
    name->game_object()->get_component<engine::RectTransform>()->set_size_delta({700, 80});

    cover->sound = t::make_toggle("Sound", menu, {-560, 290}, [c](bool on) {
        if (c) c->OnSound(on);
    });
    t::make_label(cover->sound->game_object(), "Sound", 20);
    cover->music = t::make_toggle("Music", menu, {-450, 290}, [c](bool on) {
        if (c) c->OnMusic(on);
    });
    t::make_label(cover->music->game_object(), "Music", 20);
    // Each switch shows its state: the green mark while on, a grey one while off.
    for (engine::Toggle* toggle : {cover->sound.get(), cover->music.get()}) {
        auto* look = toggle->game_object()->add_component<ONOFF>();
        look->on = toggle->game_object()->transform()->find("Checkmark")->game_object()->get_component<engine::Image>();
        engine::RectTransform* offMark = t::make_rect("Off", toggle->game_object(), {0, 0}, {60, 60});
        look->off = offMark->game_object()->add_component<engine::Image>();
        look->off->set_color({0.55f, 0.55f, 0.58f, 1});
        look->off->set_raycast_target(false);
        offMark->transform()->set_sibling_index(0);
    }
    t::make_label(t::make_button("Setting", menu, {560, 290}, {90, 90}, [c] {
                      if (c) c->OnSetting();
                  })->game_object(),
                  "Settings", 18);
    t::make_label(t::make_button("Help", menu, {450, 290}, {90, 90}, [c] {
                      if (c) c->OnHelp();
                  })->game_object(),
                  "Help", 24);
    t::make_label(t::make_button("Career", menu, {-200, -150}, {320, 120}, [c] {
                      if (c) c->OnProMode();
                  })->game_object(),
                  "Career", 40);
    GameObject* free = t::make_button("FreeRide", menu, {200, -150}, {320, 120}, [c] {
                           if (c) c->OnFreeMode();
                       })->game_object();
    t::make_label(free, "Free Ride", 36)->game_object()->get_component<engine::RectTransform>()->set_anchored_position(
        {0, 15});
    cover->LockFreemodeImage = t::make_rect("Lock", free, {120, 40}, {48, 48})->game_object();
    cover->nomalFreemodeImage = t::make_rect("Open", free, {120, 40}, {48, 48})->game_object();
    cover->nowStar = t::make_text("NowStar", free, {-30, -40}, "0");
    cover->destStar = t::make_text("DestStar", free, {30, -40}, "");
    cover->nowStar->set_color(kOnButton);
    cover->destStar->set_color(kOnButton);
    // The stars won so far against the stars that open free ride.
    engine::RectTransform* starBar = t::make_rect("StarBar", free, {0, -58}, {240, 8});
    auto* fill = starBar->game_object()->add_component<SetStarFill>();
    fill->selfImage = starBar->game_object()->add_component<engine::Image>();
    fill->selfImage->set_type(engine::Image::Type::Filled);
    fill->selfImage->set_fill_method(engine::Image::FillMethod::Horizontal);
    fill->selfImage->set_color({0.3f, 0.75f, 0.3f, 1});
    fill->selfImage->set_raycast_target(false);
    fill->CurValueText = cover->nowStar;
    fill->maxValueText = cover->destStar;
    content::add_more_games_button(menu);
    // The house advert (300 x 250) between the title and the mode buttons: shown
    // once the house-advert service has sent one, invisible otherwise.
    GameObject* houseAd = t::make_rect("HouseAd", menu, {0, 65}, {300, 250})->game_object();
    houseAd->add_component<engine::Image>();
    auto* ad = houseAd->add_component<houseadnew>();
    ad->analyticsKeyWord = "Cover";
    engine::Ref<houseadnew> adRef(ad);
    houseAd->add_component<engine::Button>()->on_click.add_listener([adRef] {
        if (adRef) adRef->OnClick();
    });
    // The corner buttons keep to their corners on every shape of screen.
    EdgeAnchors::PinChildren(*menu, {1280, 720});

    // Settings panel.
    GameObject* setting = t::make_rect("SettingPanel", canvas, {0, 0}, {600, 400})->game_object();
    add_scale_tween(setting, "Setting", false);
    add_panel_look(setting, {600, 400});
    auto* settingReport = setting->add_component<DialogReport>();
    t::make_text("Caption", setting, {0, 150}, "Settings");
    engine::Button* closeSetting = t::make_button("Close", setting, {260, 160}, {60, 60}, [c] {
        if (c) c->OnCloseSetting();
    });
    t::make_label(closeSetting->game_object(), "X");
    settingReport->backButtons = {closeSetting};
    // The control scheme: buttons, steering wheel or tilt, the chosen one checked.
    t::make_text("ControlsCaption", setting, {0, 60}, "Steering");
    GameObject* controls = t::make_rect("Controls", setting, {0, -40}, {560, 120})->game_object();
    auto* choose = controls->add_component<CtrlChoose>();
    engine::Ref<CtrlChoose> ch(choose);
    const char* schemes[3] = {"Buttons", "Wheel", "Tilt"};
    for (int i = 0; i < 3; ++i) {
        engine::Button* button = t::make_button(schemes[i], controls, {-180.0f + 180.0f * i, 0}, {160, 100}, [ch, i] {
            if (ch) ch->Choose(i);
        });
        t::make_text("Text", button->game_object(), {0, 0}, schemes[i])->set_color(kOnButton);
        engine::RectTransform* mark = t::make_rect("Yes", button->game_object(), {60, 30}, {30, 30});
        auto* check = mark->game_object()->add_component<engine::Image>();
        check->set_color({0.3f, 0.9f, 0.4f, 1});
        check->set_raycast_target(false);
        choose->yess.emplace_back(mark->game_object());
    }

    // The panel shown when free ride is still locked.
    GameObject* locked = t::make_rect("FreeModePanel", canvas, {0, 0}, {640, 360})->game_object();
    add_scale_tween(locked, "FreeModePanel", false);
    add_panel_look(locked, {640, 360});
    auto* lockedReport = locked->add_component<DialogReport>();
    t::make_text("Caption", locked, {0, 120}, "Collect stars to unlock free ride", {560, 48});
    cover->nowStar2 = t::make_text("NowStar", locked, {-40, 20}, "0");
    cover->destStar2 = t::make_text("DestStar", locked, {40, 20}, "");
    cover->destStar3 = t::make_text("Need", locked, {0, -40}, "");
    engine::Button* closeLocked = t::make_button("Close", locked, {280, 140}, {60, 60}, [c] {
        if (c) c->HideFreePanel();
    });
    t::make_label(closeLocked->game_object(), "X");
    lockedReport->backButtons = {closeLocked};

    // The standard banner at the top edge, between the title's corner buttons.
    auto* banner = GameObject::create("AdBanner", canvas->transform())->add_component<SDKBannerAdComponent>();
    banner->ShowOption = BannerShowOptions(AdBannerPosition::TOP, Quenvo::PromotBannerType::Banner);

    // The back key closes the panel on top, else opens the exit dialog.
    GameObject* back = GameObject::create("BackKey");
    back->add_component<BackKeyButton>();
    back->add_component<CheckExitGame>()->exitGameTemplate =
        engine::Engine::current().resources().load_template("ExitGame");
}

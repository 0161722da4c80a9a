// The splash scene "Splash" (build index 0): the game's two logos, then the title.

#include <memory>

#include "content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/screen/ScreenSleepManager.h"
#include "frame/screen/SetScreen.h"
#include "frame/startup/SplashScreen.h"

namespace content {

namespace {
constexpr const char* kStudioLogo = "Splash/StudioLogo";
constexpr const char* kGameLogo = "Splash/GameLogo";

} // namespace

CONTENT_SCENE(0, "Splash") {
    engine::Resources& res = engine::Engine::current().resources();
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->add_component<engine::RectTransform>();
    canvas->add_component<engine::Canvas>();
    canvas->add_component<engine::CanvasScaler>();

    // The template image: each logo shows on its own copy of it.
    engine::GameObject* logo = engine::GameObject::create("SplashImage", canvas->transform());
    auto* rect = logo->add_component<engine::RectTransform>();
    rect->set_size_delta(engine::Vector2(640, 360));
    auto* image = logo->add_component<engine::Image>();
    image->set_color(engine::Color::clear());
    logo->set_active(false);

    engine::GameObject* holder = engine::GameObject::create("SplashScreen");
    auto* splash = holder->add_component<SplashScreen>();
    splash->splashImage = image;
    SplashScreen::SplashImage studio;
    studio.splashSprite = res.load<engine::Sprite>(kStudioLogo);
    SplashScreen::SplashImage game;
    game.splashSprite = res.load<engine::Sprite>(kGameLogo);
    splash->splashAnims = {studio, game};

    // The device set-up: the designed resolution, and the screen kept awake while the game is in front.
    engine::GameObject* device = engine::GameObject::create("ScreenSleepManager");
    device->add_component<SetScreen>();
    device->add_component<ScreenSleepManager>();
}

} // namespace content

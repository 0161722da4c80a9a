/*
 * Builds the panel and its opener on one canvas and wires each button to a single call on the
 * VantorSoundErrorTest component that the panel carries. The component gets its clips and text
 * line before the buttons are made. Button presses reach it, or the panel, through a Ref tested at
 * press time, because the callbacks outlive this function.
 */
#include "content/scenes/EngineSoundDevPanel.h"

#include <functional>
#include <memory>

#include "content/scenes/TestSceneWidgets.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/debug/VantorSoundErrorTest.h"

namespace content {

namespace t = content::title;
using engine::GameObject;

void build_engine_sound_dev_panel() {
    GameObject* canvas = t::make_canvas("DevEngineSound", 60);
    GameObject* panel = t::make_rect("Panel", canvas, {0, 20}, {720, 460})->game_object();
    panel->add_component<engine::Image>()->set_color(engine::Color(0.08f, 0.1f, 0.14f, 0.94f));
    auto* sound = panel->add_component<VantorSoundErrorTest>();
    engine::Resources& res = engine::Engine::current().resources();
    // The start clip stands in as the test clip of both sounds: plainly not the running engine.
    sound->engineOnTestClip = res.load<engine::AudioClip>("Sounds/Bus/EngineStart");
    sound->engineOffTestClip = res.load<engine::AudioClip>("Sounds/Bus/EngineStart");
    t::make_text("Caption", panel, {0, 195}, "Engine sound");
    sound->audioInfoText = test_scene::make_line(panel, "AudioInfo", {-150, 20}, {380, 260});
    engine::Ref<VantorSoundErrorTest> s(sound);
    // Makes one labelled button whose name doubles as its label. The press handler copies s and
    // act, while panel is captured by reference and used only during this build.
    auto button = [&](const char* name, engine::Vector2 at, std::function<void(VantorSoundErrorTest&)> act) {
        t::make_label(t::make_button(name, panel, at, {170, 56}, [s, act] {
                          if (s) act(*s);
                      })->game_object(),
                      name, 22);
    };
    // The right-hand column steps down by 65 for buttons 56 high, which leaves a gap of 9 between
    // them.
    button("EngineOn", {170, 120}, [](VantorSoundErrorTest& p) { p.ToggleEngineSountTap(true); });
    button("EngineOff", {170, 55}, [](VantorSoundErrorTest& p) { p.ToggleEngineSountTap(false); });
    button("TestClip", {170, -10}, [](VantorSoundErrorTest& p) { p.UseTestEngineSound(); });
    button("NormalClip", {170, -75}, [](VantorSoundErrorTest& p) { p.UseNormalEngineSound(); });
    button("PlayTest", {-150, -160}, [](VantorSoundErrorTest& p) { p.SinglePlaySound(true); });
    button("PlayNormal", {50, -160}, [](VantorSoundErrorTest& p) { p.SinglePlaySound(false); });
    engine::Ref<GameObject> shown(panel);
    t::make_label(t::make_button("Close", panel, {250, -160}, {130, 56}, [shown] {
                      if (shown) shown->set_active(false);
                  })->game_object(),
                  "Close", 22);
    // The opener at the left edge, clear of the HUD's controls.
    t::make_label(t::make_button("Sound", canvas, {-590, -80}, {90, 60}, [shown] {
                      // The opener is a child of the canvas, not of the panel, so it stays
                      // pressable while the panel is hidden and can bring it back.
                      if (shown) shown->set_active(!shown->active_self());
                  })->game_object(),
                  "Sound", 20);
    // Hidden last, so the first press of the opener finds the panel inactive and shows it.
    panel->set_active(false);
}

} // namespace content

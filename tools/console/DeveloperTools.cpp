/*
 * Adds the developer's aids to a running game. Enable creates the object that listens for the
 * console key and registers three commands; ShowFrameRate separately builds a canvas with a text
 * for the readout. Both objects outlive scene loads. An index out of range is reported by
 * throwing, which the console turns into a red hint.
 */
#include "tools/console/DeveloperTools.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/debug/ShowTestInfo.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "tools/console/ConsoleCenter.h"
#include "tools/console/ConsoleStart.h"
#include "ui/hints/HintInfoManage.h"

namespace tools {

namespace {
// Cleared for a new engine, as the console's tables are, so that Enable can register the commands
// again.
bool g_enabled = false;
engine::StaticReset reset_tools([] { g_enabled = false; });
} // namespace

// The position in the list is the number OpenTestScene takes, so a name inserted in the middle
// renumbers those after it.
const std::vector<std::string>& DeveloperTools::TestScenes() {
    static const std::vector<std::string> scenes = {"TestServices", "TestDialogs", "TestEngineSound", "TestPathLog",
                                                    "TestColorPicker", "TestDebugOverlays", "TestPromotion",
                                                    "TestVideo", "TestBanner", "TestAuthored"};
    return scenes;
}

bool DeveloperTools::Enabled() { return g_enabled; }

void DeveloperTools::Enable() {
    // A second run would add another listener for the Return key.
    if (g_enabled) return;
    g_enabled = true;
    engine::GameObject* go = engine::GameObject::create("DeveloperConsole");
    go->add_component<KeshHintInfo::ConsoleStart>();
    engine::dont_destroy_on_load(go);
    using KeshHintInfo::ConsoleCenter;
    ConsoleCenter::RegisterCallFunction("AddCoins", ConsoleCenter::ConsoleCall_Int([](int coins) {
                                            // A named local, so it lives until EarnMoney has
                                            // returned; a temporary would be gone before the call.
                                            MoneyReason why("console");
                                            Main::EarnMoney(coins, true);
                                        }));
    ConsoleCenter::RegisterCallFunction("OpenTestScene", ConsoleCenter::ConsoleCall_Int([](int index) {
                                            const auto& scenes = TestScenes();
                                            // The ten names allow 0 to 9. Typed arguments carry no
                                            // sign, but a direct CallOrder can pass a negative
                                            // number.
                                            if (index < 0 || index >= static_cast<int>(scenes.size()))
                                                throw std::out_of_range("no test scene " + std::to_string(index));
                                            engine::Engine::current().scenes().load_scene(scenes[index]);
                                        }));
    // Lists from 0, as OpenTestScene counts, while Help numbers the commands from 1.
    ConsoleCenter::RegisterCallFunction("TestScenes", ConsoleCenter::ConsoleCall([] {
                                            const auto& scenes = TestScenes();
                                            for (std::size_t i = 0; i < scenes.size(); ++i)
                                                KeshHintInfo::HintInfoManage::ShowHint(std::to_string(i) + ": " +
                                                                                       scenes[i]);
                                        }));
}

// Each call builds another canvas, so one call per engine is enough.
void DeveloperTools::ShowFrameRate() {
    engine::GameObject* canvas = engine::GameObject::create("FrameRateCanvas");
    canvas->add_component<engine::RectTransform>();
    // Above the game's canvases, the console's included.
    canvas->add_component<engine::Canvas>()->set_sorting_order(32000);
    auto* scaler = canvas->add_component<engine::CanvasScaler>();
    // Sizes below are in units of a 1280 by 720 screen and scale with the window.
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    engine::GameObject* line = engine::GameObject::create("Fps", canvas->transform());
    auto* rect = line->add_component<engine::RectTransform>();
    // Anchors and pivot share the top left corner, so the position is an offset from it: 8 to the
    // right, 4 down.
    rect->set_anchors({0, 1}, {0, 1});
    rect->set_pivot({0, 1});
    rect->set_size_delta({160, 30});
    rect->set_anchored_position({8, -4});
    auto* text = line->add_component<engine::Text>();
    text->set_font_size(20);
    text->set_color(engine::Color(1, 1, 0.4f, 1));
    text->set_raycast_target(false);
    line->add_component<ShowTestInfo>()->info = text;
    engine::dont_destroy_on_load(canvas);
}

} // namespace tools

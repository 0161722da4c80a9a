#include "tools/console/DeveloperTools.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "tools/console/ConsoleCenter.h"
#include "tools/console/ConsoleStart.h"
#include "ui/hints/HintInfoManage.h"

namespace tools {

namespace {
bool g_enabled = false;
engine::StaticReset reset_tools([] { g_enabled = false; });
} // namespace

const std::vector<std::string>& DeveloperTools::TestScenes() {
    static const std::vector<std::string> scenes = {"TestServices", "TestDialogs", "TestEngineSound", "TestPathLog",
                                                    "TestColorPicker", "TestDebugOverlays", "TestPromotion",
                                                    "TestVideo", "TestBanner", "TestAuthored"};
    return scenes;
}

bool DeveloperTools::Enabled() { return g_enabled; }

void DeveloperTools::Enable() {
    if (g_enabled) return;
    g_enabled = true;
    engine::GameObject* go = engine::GameObject::create("DeveloperConsole");
    go->add_component<KeshHintInfo::ConsoleStart>();
    engine::dont_destroy_on_load(go);
    using KeshHintInfo::ConsoleCenter;
    ConsoleCenter::RegisterCallFunction("AddCoins", ConsoleCenter::ConsoleCall_Int([](int coins) {
                                            MoneyReason why("console");
                                            Main::EarnMoney(coins, true);
                                        }));
    ConsoleCenter::RegisterCallFunction("OpenTestScene", ConsoleCenter::ConsoleCall_Int([](int index) {
                                            const auto& scenes = TestScenes();
                                            if (index < 0 || index >= static_cast<int>(scenes.size()))
                                                throw std::out_of_range("no test scene " + std::to_string(index));
                                            engine::Engine::current().scenes().load_scene(scenes[index]);
                                        }));
    ConsoleCenter::RegisterCallFunction("TestScenes", ConsoleCenter::ConsoleCall([] {
                                            const auto& scenes = TestScenes();
                                            for (std::size_t i = 0; i < scenes.size(); ++i)
                                                KeshHintInfo::HintInfoManage::ShowHint(std::to_string(i) + ": " +
                                                                                       scenes[i]);
                                        }));
}

} // namespace tools

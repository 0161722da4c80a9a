#pragma once
// Plays a script against the game in the test's own engine (in-memory
// preferences), from the first scene on, so that a test can look at the
// objects and preferences afterwards. Each "print" step records the state
// summary's details.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Report.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace app_test {

class ScriptedGameTest : public testing_support::EngineTest {
protected:
    ScriptedGameTest() { content::register_content(engine()); }

    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Plays the script until it ends, fails or `seconds` have passed; true when it ended.
    bool play(const std::string& script, double seconds) {
        std::string error;
        EXPECT_TRUE(runner.load(script, error)) << error;
        if (!error.empty()) return false;
        engine().scenes().load_scene(0);
        engine().send_application_focus(true);
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames && !runner.finished() && !runner.failed(); ++i) {
            step();
            runner.advance(engine(), [this] { summaries.push_back(content::summary_details()); });
        }
        return runner.finished();
    }
    // Plays a further script on from where the last one ended, without starting again.
    bool play_on(const std::string& script, double seconds) {
        std::string error;
        EXPECT_TRUE(runner.load(script, error)) << error;
        if (!error.empty()) return false;
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames && !runner.finished() && !runner.failed(); ++i) {
            step();
            runner.advance(engine(), [this] { summaries.push_back(content::summary_details()); });
        }
        return runner.finished();
    }
    bool report_has(const std::string& text) { return engine().report().contains(text); }
    // Every report line that starts with the text.
    std::vector<std::string> lines_starting(const std::string& head) {
        std::vector<std::string> out;
        for (const auto& line : engine().report().lines())
            if (line.rfind(head, 0) == 0) out.push_back(line);
        return out;
    }

    busgame::ScriptRunner runner;
    std::vector<std::string> summaries;
};

// From the title into level 1 on a first start, the engine started and the
// welcome tip read: the driving controls are up.
inline constexpr const char* kIntoLevelOne =
    "wait scene Cover\n"
    "after 0.5 click Canvas/Menu/Career\n"
    "wait scene ingame within 20\n"
    "after 0.5 click Canvas/EnginButton\n"
    "after 2.5 click Tip/Panel\n";

} // namespace app_test

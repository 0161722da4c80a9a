#pragma once
// A level rule that is awake but never started (no level is built), with its
// task record holding a level row's task texts, and a count of the report
// lines a test is after.

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "support/EngineTest.h"

namespace rules_test {

class RuleFixture : public testing_support::EngineTest {
protected:
    RuleFixture() {
        content::register_content(engine());
        Main::Sington()->GetUserData();
        engine::GameObject* ruleObject = engine::GameObject::create("CarParkGameRule");
        ruleObject->set_active(false);
        rule = ruleObject->add_component<CarParkGameRule>();
        rule->set_enabled(false);
        record = ruleObject->add_component<InGameMission>();
        rule->ingameMission = record;
        ruleObject->set_active(true);
        record->InitData(Main::Sington()->GetNowLevelData(16));
        step();
        mark_ = engine().report().lines().size();
    }

    // Report lines since the fixture was built (or the last Mark) holding the text.
    int Reported(const std::string& text) const {
        const auto& lines = engine::Engine::current().report().lines();
        return static_cast<int>(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(mark_), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    void Mark() { mark_ = engine().report().lines().size(); }

    CarParkGameRule* rule = nullptr;
    InGameMission* record = nullptr;

private:
    std::size_t mark_ = 0;
};

} // namespace rules_test

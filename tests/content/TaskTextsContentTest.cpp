// Every task a level row lists is one its level reports: a detector or a
// task step of the row's level template carries the task's number, in both
// maps' levels. The stop levels show the doors notice for each stop.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "missions/detectors/CarDistanceDetect.h"
#include "missions/detectors/CarHitDetect.h"
#include "missions/detectors/CarNeedDetect.h"
#include "missions/detectors/CtrlDetect.h"
#include "missions/detectors/DoubleFlashDetect.h"
#include "missions/detectors/FirstCameraDetect.h"
#include "missions/detectors/FlashLightDetect.h"
#include "missions/detectors/InGameTimeDetect.h"
#include "missions/detectors/KeepMaxSpeedDetect.h"
#include "missions/detectors/LowSpeedDetect.h"
#include "missions/detectors/ParkFaildetect.h"
#include "missions/detectors/swperDetect.h"
#include "missions/nodes/CompleteOneMission.h"
#include "missions/nodes/DoorNode.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "vehicle/passengers/GetOffBusNode.h"
#include "vehicle/passengers/GetOnAndOffBusNode.h"
#include "vehicle/passengers/GetOnBusNode.h"
#include "missions/nodes/MissionNode.h"
#include "support/EngineTest.h"

namespace {

// Each test builds its levels from the registered content, takes what it needs from them, then
// destroys the level before going on. TemplateOf turns a row key into a template path, and
// Reported gathers the task numbers which that template can report.
class TaskTextsContentTest : public testing_support::EngineTest {
protected:
    // The base class has set up the engine by the time this body runs, so the content is
    // registered before a test asks for keys, rows or templates.
    TaskTextsContentTest() { content::register_content(engine()); }

    // The level template of a row key: "level<n>" downtown, "scene2level<n>" in the harbour.
    static std::string TemplateOf(const std::string& key) {
        // With a start position of 0, rfind can match at the front alone, which makes this a
        // prefix test.
        const bool harbour = key.rfind("scene2level", 0) == 0;
        // The prefix is cut off and the rest is kept as text: "scene2level7" loses 11 characters
        // and gives "Level/Scene2Level7", while "level12" loses 5 and gives "Level/Level12". A key
        // with neither prefix would still lose five characters, so callers must pass row keys.
        return std::string(harbour ? "Level/Scene2Level" : "Level/Level") +
               key.substr(harbour ? std::string("scene2level").size() : std::string("level").size());
    }

    // The fold over the comma operator calls one lambda per listed type, in order. A type can be
    // listed if it is a component with a missionId that converts to int.
    template <class... Detectors>
    static void Collect(engine::GameObject& level, std::set<int>& reported) {
        (
            [&] {
                for (auto* d : level.get_components_in_children<Detectors>(true)) reported.insert(d->missionId);
            }(),
            ...);
    }
    // Merges two sources into one set: the missionId of the detectors and the missionIndex of the
    // CompleteOneMission steps. A number reported twice counts once. A new detector type has to
    // join this list, or the tasks it reports will look unreported.
    static std::set<int> Reported(engine::GameObject& level) {
        std::set<int> reported;
        Collect<CarDistanceDetect, CarHitDetect, CarNeedDetect, CtrlDetect, DoubleFlashDetect, FirstCameraDetect,
                FlashLightDetect, InGameTimeDetect, KeepMaxSpeedDetect, LowSpeedDetect, ParkFaildetect, swperDetect>(
            level, reported);
        for (auto* step : level.get_components_in_children<CompleteOneMission>(true)) reported.insert(step->missionIndex);
        return reported;
    }
};

TEST_F(TaskTextsContentTest, EveryTaskOfEveryLevelRowIsReportedByItsLevel) {
    const std::vector<std::string> keys = DataExtensions::GetKeysList<LevelDataData>();
    // Pins the row count, so that an empty or shortened key list cannot let the loop below pass
    // without checking anything.
    ASSERT_EQ(keys.size(), 50u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        auto row = DataExtensions::TryGetCustom<LevelDataData>(key);
        ASSERT_TRUE(row);
        EasyTemplateNode* level = EasyTemplateNode::CreateFromData(TemplateOf(key));
        ASSERT_NE(level, nullptr);
        level->LoadAsset();
        const std::set<int> reported = Reported(*level->game_object());
        // Tasks are numbered from 1 and the array from 0, so task 2 is texts[1]. An empty text
        // means the row has no task in that place.
        const std::string texts[] = {row->mission1(), row->mission2(), row->mission3()};
        for (int i = 1; i <= 3; ++i)
            if (!texts[i - 1].empty()) EXPECT_TRUE(reported.count(i)) << "task " << i << " \"" << texts[i - 1] << "\"";
        // The opposite direction: a reported number from 1 to 3 must have a text. The range test
        // comes first because it guards the index; an id of 0 would otherwise read texts[-1]. Ids
        // outside the range are ignored.
        for (int id : reported) EXPECT_FALSE(id >= 1 && id <= 3 && texts[id - 1].empty()) << "task " << id << " has no text";
        engine::destroy_immediate(level->game_object());
    }
}

// Each stop of a stop level is met with the doors notice: it opens as the
// stop becomes the target and closes once the stop is done.
TEST_F(TaskTextsContentTest, TheStopLevelsShowTheDoorsNoticeForEachStop) {
    int stops = 0;
    // Level 10 is not in this list, so its steps are not checked here.
    for (int n : {6, 7, 8, 9, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE(n);
        EasyTemplateNode* level = EasyTemplateNode::CreateFromData("Level/Level" + std::to_string(n));
        ASSERT_NE(level, nullptr);
        level->LoadAsset();
        std::vector<MissionNode*> steps;
        engine::Transform* root = level->transform();
        // Children without a MissionNode are skipped, so "before" and "after" below mean
        // neighbours among the steps, even if another child lies between them.
        for (int i = 0; i < root->child_count(); ++i)
            if (auto* step = root->get_child(i)->game_object()->get_component<MissionNode>()) steps.push_back(step);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            MissionNode* step = steps[i];
            if (!dynamic_cast<GetOnBusNode*>(step) && !dynamic_cast<GetOffBusNode*>(step)) continue;
            ++stops;
            // Both bounds are asserted before indexing. The index is unsigned, so i - 1 at the
            // first step would wrap round to a huge number.
            ASSERT_GT(i, 0u);
            ASSERT_LT(i + 1, steps.size());
            auto* open = dynamic_cast<DoorNode*>(steps[i - 1]);
            auto* close = dynamic_cast<DoorNode*>(steps[i + 1]);
            ASSERT_TRUE(open && close) << step->game_object()->name();
            EXPECT_TRUE(open->isOpen);
            EXPECT_FALSE(close->isOpen);
        }
        engine::destroy_immediate(level->game_object());
    }
    // Without this floor, levels holding no stops at all would pass, since the inner checks would
    // never run.
    EXPECT_GE(stops, 12);
}

} // namespace

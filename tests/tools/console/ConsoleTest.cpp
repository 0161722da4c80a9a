// The developer console: parsing typed lines, the command tables, the bar on
// the hint overlay opened and closed with Return, and the development commands.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "support/EngineTest.h"
#include "tools/console/ConsoleCenter.h"
#include "tools/console/ConsoleStart.h"
#include "tools/console/DeveloperTools.h"
#include "ui/hints/HintInfo.h"
#include "ui/hints/HintInfoManage.h"

namespace {

using KeshHintInfo::ConsoleCenter;
using KeshHintInfo::HintInfoManage;

// Drives the console both through RunLine and through the Return key, then reads the outcome from
// the newest entry of HintInfoManage::showhintList. The fixture registers the content, activates
// the console object and only then adds two commands whose side effects, calls and sum, show
// whether a command body ran. Comparing the hint with those counters catches a line that reports
// success without running, or runs while reporting an error. The last test switches on the
// development commands first and checks money and the active scene instead.
class ConsoleTest : public testing_support::EngineTest {
protected:
    ConsoleTest() {
        content::register_content(engine());
        ConsoleCenter::Instance()->game_object()->set_active(true);  // first enabled: built-ins registered
        // Registration order fixes the numbers Help prints: the built-ins take 1 to 3, so Count
        // becomes 4 and Add becomes 5.
        ConsoleCenter::RegisterCallFunction("Count", ConsoleCenter::ConsoleCall([this] { ++calls; }));
        ConsoleCenter::RegisterCallFunction("Add", ConsoleCenter::ConsoleCall_Int([this](int v) { sum += v; }));
    }
    // Text and colour are copied out, so a result stays readable after its hint has been removed.
    struct Shown {
        std::string text;
        engine::Color colour;
    };
    static std::vector<Shown> hints() {
        std::vector<Shown> out;
        // A list entry may be dead or lack its text component. Such entries are skipped, so the
        // size counts only readable hints.
        for (auto& h : HintInfoManage::showhintList)
            if (h && h->showinfo) out.push_back({h->showinfo->text(), h->showinfo->color()});
        return out;
    }
    // Gives an empty string when there is no hint, so a comparison fails normally instead of
    // calling back() on an empty vector.
    static std::string last() {
        auto h = hints();
        return h.empty() ? "" : h.back().text;
    }
    int calls = 0;
    int sum = 0;
};

TEST_F(ConsoleTest, LinesRunTheirCommandOrSayWhatIsWrong) {
    // A throwing body must not escape RunLine: the exception's text ends up in a red hint after
    // the command's name.
    ConsoleCenter::RegisterCallFunction("Fails", ConsoleCenter::ConsoleCall([] {
                                            throw std::runtime_error("the command broke");
                                        }));
    const engine::Color red(1, 0, 0, 1), green(0.45f, 1, 0.3f, 1);
    // calls and sum are running totals, not amounts per row. After Add 41 the sum is 41, the
    // refused rows leave it there, then Add 1 gives 42 and the double-spaced one 43. A row
    // inserted in the middle shifts the totals expected below it.
    struct Case {
        std::string line;
        std::string hint;
        engine::Color colour;
        int calls, sum;
    } cases[] = {
        {"Count", "执行命令: Count", green, 1, 0},
        {"Add 41", "执行命令: Add 41", green, 1, 41},
        {"Add 1 2", "Error! Too many arguments; usage: Add <n>", red, 1, 41},  // refused, not cut
        {"Add 1 2 3", "Error! Too many arguments; usage: Add <n>", red, 1, 41},
        {"Count 1 2", "Error! Too many arguments; usage: Count", red, 1, 41},
        {"Add 1", "执行命令: Add 1", green, 1, 42},
        {"Add  1", "执行命令: Add  1", green, 1, 43},               // a double space is one gap
        {" Count ", "执行命令:  Count ", green, 2, 43},             // spaces around the words count for nothing
        {"Add -3", "Error!附带参数不是整数!", red, 2, 43},          // digits only
        {"Add x", "Error!附带参数不是整数!", red, 2, 43},
        {"Add 99999999999", "Error! 99999999999 is larger than a 32-bit whole number", red, 2, 43},
        {"Count 3", "Error! Count takes no number; usage: Count", red, 2, 43},
        {"Add", "Error! Add needs a number; usage: Add <n>", red, 2, 43},
        {"Nope", "Error!不存在该指令->Nope", red, 2, 43},
        {"Nope 1 2 3", "Error!不存在该指令->Nope", red, 2, 43},     // the name is looked up first
        {"$(touch x) y", "Error!不存在该指令->$(touch", red, 2, 43},
        {"count", "Error!不存在该指令->count", red, 2, 43},          // names are exact
        {"Fails", "Error! Fails failed: the command broke", red, 2, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ConsoleCenter::Instance()->RunLine(c.line);
        EXPECT_EQ(last(), c.hint);
        // Stops the test here if there are no hints, because the next line calls back().
        ASSERT_FALSE(hints().empty());
        EXPECT_EQ(hints().back().colour, c.colour);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(sum, c.sum);
    }
    // The count is compared because last() would still return the hint of the final row and could
    // not show that nothing was added.
    const auto before = hints().size();
    ConsoleCenter::Instance()->RunLine("");
    EXPECT_EQ(hints().size(), before);  // nothing at all for an empty line
}

TEST_F(ConsoleTest, HelpListsTheCommandsInOrderCleanEmptiesTheHintsAndNamesAreTakenOnce) {
    // The second body is empty on purpose: had it replaced the first, running Count below would
    // leave calls at 0.
    ConsoleCenter::RegisterCallFunction("Count", ConsoleCenter::ConsoleCall([] {}));
    EXPECT_TRUE(log().has("注册命令函数失败:Count"));
    ConsoleCenter::Instance()->RunLine("Help");
    std::vector<std::string> texts;
    for (const auto& h : hints()) texts.push_back(h.text);
    // The confirmation is added after the command has run, so Help's own line comes last, behind
    // the list it printed.
    EXPECT_EQ(texts, (std::vector<std::string>{"命令1: Clean", "命令2: Help", "命令3: ReSize", "命令4: Count",
                                                "命令5: Add", "执行命令: Help"}));
    ConsoleCenter::Instance()->RunLine("Count");
    EXPECT_EQ(calls, 1);  // the first registration stays
    ConsoleCenter::Instance()->RunLine("Clean");
    // Clean empties the list before its own confirmation is added, which leaves one hint rather
    // than none.
    ASSERT_EQ(hints().size(), 1u);
    EXPECT_EQ(last(), "执行命令: Clean");
    ConsoleCenter::Instance()->RunLine("ReSize");
    auto* rect = ConsoleCenter::Instance()->get_component<engine::RectTransform>();
    // Only the horizontal values differ from the starting layout of (0, 15) and (0, 30): both
    // become 175, while height and vertical position stay.
    EXPECT_EQ(rect->anchored_position(), engine::Vector2(175, 15));
    EXPECT_EQ(rect->size_delta(), engine::Vector2(175, 30));
}

TEST_F(ConsoleTest, TheBarLivesOnTheHintOverlayAndReturnOpensItThenRunsTheTypedLine) {
    ConsoleCenter* console = ConsoleCenter::Instance();
    EXPECT_EQ(console->game_object()->name(), "Kesh控制台");
    EXPECT_EQ(console->transform()->parent(), HintInfoManage::Instance()->transform());
    auto* bar = console->get_component<engine::RectTransform>();
    EXPECT_EQ(bar->anchored_position(), engine::Vector2(0, 15));
    EXPECT_EQ(bar->size_delta(), engine::Vector2(0, 30));
    // The fixture left the bar active, so it has to be closed before Return can be seen to open
    // it.
    console->game_object()->set_active(false);
    // The component that opens the bar sits on an object of its own, which stays active while the
    // bar is inactive.
    engine::GameObject::create("Console")->add_component<KeshHintInfo::ConsoleStart>();
    engine().input().press_key(engine::KeyCode::Return);
    step();
    ASSERT_TRUE(console->game_object()->active_self());
    ASSERT_TRUE(ConsoleCenter::inputField->is_focused());
    ConsoleCenter::inputField->append("Add 7");
    engine().input().press_key(engine::KeyCode::Return);
    step();
    step();
    EXPECT_FALSE(console->game_object()->active_self());
    EXPECT_EQ(sum, 7);
    // The field is emptied after the run, so the old line is not waiting at the next opening.
    EXPECT_EQ(ConsoleCenter::inputField->text(), "");
    EXPECT_EQ(last(), "执行命令: Add 7");
}

TEST_F(ConsoleTest, DevelopmentCommandsAddCoinsAndOpenTestScenesOnlyByTheirNumber) {
    // Needed before the lines below: without it the two commands are not in the table, as the Help
    // list in the earlier test shows.
    tools::DeveloperTools::Enable();
    const int before = Main::Sington()->GetUserData()->money();
    ConsoleCenter::Instance()->RunLine("AddCoins 250");
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), before + 250);
    ConsoleCenter::Instance()->RunLine("OpenTestScene 1");
    // The scene change is given a frame before the active scene is read.
    step();
    ASSERT_TRUE(engine().scenes().active_scene());
    EXPECT_EQ(engine().scenes().active_scene()->name(), "TestDialogs");
    // The list counts from 0, so its size is the first number past the end and must be refused.
    ConsoleCenter::Instance()->RunLine("OpenTestScene " + std::to_string(tools::DeveloperTools::TestScenes().size()));
    EXPECT_EQ(last(), "Error! OpenTestScene failed: no test scene " +
                          std::to_string(tools::DeveloperTools::TestScenes().size()));
    // A double space between the name and the number is one gap.
    ConsoleCenter::Instance()->RunLine("AddCoins  250");
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), before + 500);
    // Every test scene is in the build list.
    for (const std::string& name : tools::DeveloperTools::TestScenes())
        EXPECT_GE(engine().scenes().build_index_of(name), 0) << name;
}

} // namespace

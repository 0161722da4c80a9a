// The widget database and templates of the game's content, and the widget
// stack a scene builds.

#include <cctype>
#include <set>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/WidgetStack.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/UITween.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetManager.h"

namespace {

using Orvane::Widget::WidgetName;

class WidgetContentTest : public testing_support::EngineTest {
protected:
    WidgetContentTest() { content::register_content(engine()); }
};

// Goes both ways between ids and rows: first each row is checked for a unique id and a usable
// template, then the ids seen are compared with the named values of the enum.
TEST_F(WidgetContentTest, EveryWidgetIdHasOneRowWhoseTemplateCarriesAWidget) {
    auto database = engine().resources().load<WidgetDatabase>("WidgetDatabase");
    ASSERT_TRUE(database);
    std::set<WidgetName> ids;
    for (const WidgetData& row : database->GetDatabase()) {
        // The second member of insert's result is false when the id was already in the set, which
        // is how a repeated row shows up.
        EXPECT_TRUE(ids.insert(row.Id).second) << "two rows for " << Orvane::Widget::to_text(row.Id);
        engine::GameObject* original = engine().resources().load_template(row.perfabPath);
        ASSERT_NE(original, nullptr) << row.perfabPath;
        EXPECT_NE(original->get_component<Orvane::Widget::Widget>(), nullptr) << row.perfabPath;
        EXPECT_NE(original->get_component<Orvane::Widget::UITween>(), nullptr) << row.perfabPath;
        // Comparing for equality catches both errors: a shop composite without the component, and
        // any other widget that carries it.
        const bool composite = row.Id == WidgetName::CompositeShops || row.Id == WidgetName::CompositeShopsInGame;
        EXPECT_EQ(original->get_component<Orvane::Widget::CompositieWidget>() != nullptr, composite) << row.perfabPath;
    }
    // Every named id (a reserved value reads as its number) has its row.
    for (int v = 1; v < 64; ++v) {
        // Values 1 to 63 are tried by cast, so a named id of 64 or more would need a higher loop
        // limit.
        auto id = static_cast<WidgetName>(v);
        if (std::isdigit(static_cast<unsigned char>(Orvane::Widget::to_text(id)[0]))) continue;
        EXPECT_TRUE(ids.count(id)) << Orvane::Widget::to_text(id);
    }
}

TEST_F(WidgetContentTest, ASceneWithAWidgetStackOpensEveryWidgetUnderItsParentCanvas) {
    // The callback builds the widget stack when the scene is loaded, so the manager is looked up
    // after load_scene and one step.
    engine().scenes().add_to_build_list("Menu", [](engine::Scene& scene) { content::build_widget_stack(scene); });
    engine().scenes().load_scene("Menu");
    step();
    auto* manager = Orvane::Widget::WidgetManager::Instance();
    ASSERT_NE(manager, nullptr);
    engine::GameObject* parent = engine::GameObject::find_with_tag("Parent");
    ASSERT_NE(parent, nullptr);
    EXPECT_NE(parent->get_component<engine::Canvas>(), nullptr);
    EXPECT_EQ(manager->m_parent.get(), parent->transform());

    Orvane::Widget::Widget* first = manager->Push(WidgetName::ShopPanle);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    // One widget is already open when this loop starts, and each row is pushed over whatever the
    // previous push left.
    for (const WidgetData& row : manager->Database()->GetDatabase()) {
        Orvane::Widget::Widget* widget = manager->Push(row.Id, true, false);
        ASSERT_NE(widget, nullptr) << Orvane::Widget::to_text(row.Id);
        // Under the scene's canvas, or under the dialog's own canvas while that is still fading out.
        EXPECT_NE(widget->get_component_in_parent<engine::Canvas>(), nullptr) << Orvane::Widget::to_text(row.Id);
        // Gives the opening and closing transitions time to run before the next push.
        engine().run_for(0.3);
    }
    // A single Pop must empty the stack after all those pushes, so pushes with these flags must
    // not pile up entries.
    manager->Pop();
    engine().run_for(0.3);
    EXPECT_EQ(manager->nowStackSize(), 0);
    // The comparison relies on the log levels being numbered by rising severity; an entry at Error
    // or above fails the test.
    for (const auto& e : log().entries())
        EXPECT_LT(static_cast<int>(e.level), static_cast<int>(engine::LogLevel::Error)) << e.text;
}

} // namespace

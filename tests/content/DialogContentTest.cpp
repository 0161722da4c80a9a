// The dialog content in a scene: the anchor, the shipped dialog templates and
// a top bar built from its content, driven by clicks on object paths.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/DialogAnchor.h"
#include "content/scenes/WidgetStack.h"
#include "content/templates/TopBarTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Clipboard.h"
#include "engine/os/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "support/EngineTest.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/images/FillInfo.h"
#include "ui/images/FinalPosition.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/topbar/TopBarW.h"
#include "ui/widget/WidgetManager.h"

namespace {

// Each test begins with a freshly loaded scene holding a widget stack, a top bar and a dialog
// anchor under one Canvas, so the click paths below depend on the names given here.
class DialogContentTest : public testing_support::EngineTest {
protected:
    DialogContentTest() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
        engine().resources().register_template("TestTopBar", [](engine::GameObject& root) {
            content::build_top_bar(root);
        });
        // This builder runs when the scene is loaded, not when it is listed, so manager stays null
        // until then.
        engine().scenes().add_to_build_list("DialogTest", [this](engine::Scene& scene) {
            manager = content::build_widget_stack(scene);
            // The Canvas is looked up rather than made here, so it must exist by the time the
            // widget stack is built; the bar and the anchor both hang from it.
            engine::GameObject* canvas = engine::GameObject::find("Canvas");
            engine::GameObject* bar = engine::instantiate(*engine::Engine::current().resources().load_template("TestTopBar"),
                                                          canvas->transform());
            // An instantiated template gets a name of its own, like Dialog(Clone) below, so the
            // bar is renamed to match the Canvas/TopBar paths.
            bar->set_name("TopBar");
            content::add_dialog_anchor(canvas->transform());
        });
        engine().scenes().load_scene("DialogTest");
        run_frames(2, 0.1);
    }
    bool Click(const char* path) { return engine::UiTestDriver::click(path, 0.1); }
    Orvane::Widget::WidgetManager* manager = nullptr;
};

TEST_F(DialogContentTest, DialogsOpenUnderTheSceneAnchorAndTheirButtonsAnswer) {
    engine::GameObject* caller = engine::GameObject::create("Caller");
    InfoWindowsCtrl* dialog = InfoWindowsCtrl::AddInfo(caller, InfoWindowsCtrl::checkinternet, "", true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform()->parent(), FinalPosition::GetFWindow());
    EXPECT_EQ(dialog->game_object()->name(), "Dialog(Clone)");
    step();
    EXPECT_TRUE(Click("Canvas/FWindow/Dialog(Clone)/Body/Ok"));
    // Pressing Ok must both clear the shared pointer and take the dialog out of the anchor, which
    // is why the child count is checked too.
    EXPECT_FALSE(InfoWindowsCtrl::sington);
    EXPECT_EQ(engine::GameObject::find("Canvas/FWindow")->transform()->child_count(), 0);
}

TEST_F(DialogContentTest, TheTopBarOpensItsPanelsThroughTheSceneStack) {
    ASSERT_TRUE(TopBarW::instance);
    EXPECT_TRUE(Click("Canvas/TopBar/Daily"));
    ASSERT_EQ(manager->nowStackSize(), 1);
    EXPECT_EQ(manager->GetTopWidget()->Id(), Orvane::Widget::WidgetName::DailyPanel);
    // The bar's button mirrors the stack: it is chosen while its panel is open and released once
    // the panel closes.
    EXPECT_TRUE(TopBarW::instance->dailyButton->choosed);
    // Five frames of 0.1 let half a second pass, so the refused press is tried on a panel that has
    // been standing open, not on one that has just appeared.
    run_frames(5, 0.1);
    // The open dialog holds the presses: the bar waits behind it until it closes.
    EXPECT_FALSE(Click("Canvas/TopBar/Gold"));
    EXPECT_TRUE(Click("Canvas/DailyPanel(Clone)/Close"));
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_FALSE(TopBarW::instance->dailyButton->choosed);
    run_frames(5, 0.1);
    // The same press that was refused now lands, which shows that the open panel held it back and
    // not the button itself.
    EXPECT_TRUE(Click("Canvas/TopBar/Gold"));
    EXPECT_EQ(manager->GetTopWidget()->Id(), Orvane::Widget::WidgetName::GoldShopPanel);
}

TEST_F(DialogContentTest, TheContactPanelOpensAtTheSceneRootAndCopiesItsText) {
    engine::GameObject::create("Opener")->add_component<FillInfo>()->OpenInfo();
    step();
    // The path starts at the panel, with no Canvas before it, because this one is not placed under
    // the anchor. Copy leaves it open, so Close can still be pressed afterwards.
    EXPECT_TRUE(Click("InfoContact(Clone)/Body/Copy"));
    EXPECT_EQ(engine::clipboard().text(), "support@busgame-studio.example");
    EXPECT_TRUE(Click("InfoContact(Clone)/Body/Close"));
    EXPECT_EQ(engine::GameObject::find("InfoContact(Clone)"), nullptr);
}

} // namespace

// The information dialog answering its caller by method name, and the message box.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPressCheck.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/UnLockItemData.h"
#include "garage/UnlockTypePanel.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/images/FinalPosition.h"

namespace ui_tests {
namespace {

// The object that opens dialogs: records the answers it receives.
class DialogCaller : public engine::Behaviour {
    ENGINE_COMPONENT(DialogCaller)
public:
    // Answers are kept in arrival order and the tests compare the whole list, so an answer sent
    // twice fails just as a missing one does.
    std::vector<std::string> answers;
    void BuyYes() { answers.emplace_back("BuyYes"); }
    void QuitFreeMode() { answers.emplace_back("QuitFreeMode"); }
    void UnlockTempColorAndFreshView() { answers.emplace_back("UnlockTempColorAndFreshView"); }
};

} // namespace
} // namespace ui_tests

// Dialogs are given the answer as a string, so a method can be reached only under a name
// registered here. The name "GoShop" must stay unregistered, because a later test relies on it
// having no receiver.
ENGINE_CLASS(ui_tests::DialogCaller, engine::Behaviour, "DialogCaller") {
    c.method("BuyYes", &ui_tests::DialogCaller::BuyYes);
    c.method("QuitFreeMode", &ui_tests::DialogCaller::QuitFreeMode);
    c.method("UnlockTempColorAndFreshView", &ui_tests::DialogCaller::UnlockTempColorAndFreshView);
}

namespace ui_tests {
namespace {

// Each test opens a dialog for the caller, presses or calls one of its controls, then reads the
// caller's answers, the log and the Ref to the dialog. A Ref turns false once its object is
// destroyed, which is how closing is observed. The shared pointer InfoWindowsCtrl::sington holds
// the dialog now open, so at most one is current.
class InfoWindowsCtrlTest : public UiFixture {
protected:
    InfoWindowsCtrlTest() {
        // Content is registered before anything else here, since the dialogs the tests open are
        // built from it.
        content::register_content(engine());
        engine::GameObject* window = GameObject("FWindow", canvas);
        window->add_component<engine::RectTransform>()->set_size_delta({800, 600});
        anchor = window->add_component<FinalPosition>();
        // This position type marks the window as the parent for new dialogs. The object's name,
        // "FWindow", serves as a second way to find it when the component is disabled.
        anchor->positionType = FinalPosition::PositionType::FWindow;
        caller = GameObject("Caller")->add_component<DialogCaller>();
        step();
    }

    // The dialog hides its buttons by scale and leaves them active, so active_self() would not
    // tell a hidden button from a visible one.
    static bool Shown(const engine::Ref<engine::GameObject>& button) {
        return button->transform()->local_scale() == engine::Vector3(1, 1, 1);
    }
    static bool Click(const engine::Ref<engine::GameObject>& button) {
        return engine::UiTestDriver::click(*button, kFrame);
    }

    // Both objects belong to the engine, and these are plain pointers that are not cleared when it
    // destroys them. A test that destroys the caller must not use the pointer afterwards.
    FinalPosition* anchor = nullptr;
    DialogCaller* caller = nullptr;
};

TEST_F(InfoWindowsCtrlTest, EachFormShowsItsButtonsAndSendsItsAnswerToTheCaller) {
    struct Case {
        const char* name;
        // A tip has a single OK button, and the other form has yes and no. The flag goes straight
        // to AddInfo and also decides which buttons are expected to be visible.
        bool tip;
        const char* clicked;  // "yes", "no", "ok" or "close"
        std::vector<std::string> expected;
    };
    // OK sends the same name as yes, and the close button sends the same name as no. Closing a
    // question therefore counts as declining it: the third case gets "QuitFreeMode".
    const std::vector<Case> cases = {
        {"yes", false, "yes", {"BuyYes"}},
        {"no", false, "no", {"QuitFreeMode"}},
        {"closed", false, "close", {"QuitFreeMode"}},
        {"tip ok", true, "ok", {"BuyYes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One caller serves all the cases, so answers left from the previous case would break the
        // comparison.
        caller->answers.clear();
        engine::Ref<InfoWindowsCtrl> dialog(
            InfoWindowsCtrl::AddInfo(caller->game_object(), "Buy this map?", "BuyYes", c.tip, "QuitFreeMode"));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(InfoWindowsCtrl::sington.get(), dialog.get());
        EXPECT_EQ(dialog->transform()->parent(), anchor->transform());
        EXPECT_EQ(dialog->info->text(), "Buy this map?");
        EXPECT_EQ(Shown(dialog->ok), c.tip);
        EXPECT_EQ(Shown(dialog->yes), !c.tip);
        EXPECT_EQ(Shown(dialog->no), !c.tip);
        step();
        const std::string clicked = c.clicked;
        // Any word other than "yes", "no" or "ok" selects the close button, so a misspelt entry in
        // the table would press close without complaint.
        const auto& button = clicked == "yes" ? dialog->yes : clicked == "no" ? dialog->no
                             : clicked == "ok" ? dialog->ok : dialog->close;
        ASSERT_TRUE(Click(button));
        EXPECT_EQ(caller->answers, c.expected);
        // No step is needed here: by the time the click returns, the dialog is already destroyed
        // and sington is empty, so the next case starts with no dialog open.
        EXPECT_FALSE(dialog);
        EXPECT_FALSE(InfoWindowsCtrl::sington);
    }
}

TEST_F(InfoWindowsCtrlTest, AnEmptyNameSendsNothingAndAMissingReceiverIsLoggedWhileTheDialogCloses) {
    // The empty string is the name to send on OK. It means that no answer is wanted, which is
    // different from a name that nobody receives: the first logs no error, the second logs one.
    engine::Ref<InfoWindowsCtrl> notice(InfoWindowsCtrl::AddInfo(caller->game_object(),
                                                                 InfoWindowsCtrl::checkinternet, "", true));
    step();
    ASSERT_TRUE(Click(notice->ok));
    EXPECT_FALSE(notice);
    EXPECT_TRUE(caller->answers.empty());
    // This has to be checked before the second dialog. The log keeps growing through the test, and
    // the count of one error at the end is only meaningful if the first half added none.
    EXPECT_TRUE(log().lines(engine::LogLevel::Error).empty());

    // With the last two arguments left out the dialog is a question, so the button to press is yes
    // and not OK.
    engine::Ref<InfoWindowsCtrl> question(
        InfoWindowsCtrl::AddInfo(caller->game_object(), InfoWindowsCtrl::notenoughMoney, "GoShop"));
    step();
    ASSERT_TRUE(Click(question->yes));
    EXPECT_FALSE(question);
    EXPECT_TRUE(caller->answers.empty());
    EXPECT_TRUE(log().contains("GoShop"));
    EXPECT_EQ(log().lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(InfoWindowsCtrlTest, ATargetDestroyedWhileTheDialogIsOpenIsLoggedAndTheDialogCloses) {
    engine::Ref<InfoWindowsCtrl> dialog(InfoWindowsCtrl::AddInfo(caller->game_object(), "Quit?", "QuitFreeMode"));
    // The caller is destroyed while the dialog still has it as its target, and the step completes
    // this before the click. The answer then has nowhere to go, yet the button must still close
    // the dialog.
    engine::destroy(caller->game_object());
    step();
    ASSERT_TRUE(Click(dialog->yes));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(log().lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(InfoWindowsCtrlTest, OpeningASecondDialogClosesTheFirstWithoutAnswer) {
    // The first dialog is given a name for no, the one its close button would send. If replacing
    // it went through the close button, "QuitFreeMode" would show up in the answers.
    engine::Ref<InfoWindowsCtrl> first(InfoWindowsCtrl::AddInfo(caller->game_object(), "First?", "BuyYes", false,
                                                                "QuitFreeMode"));
    engine::Ref<InfoWindowsCtrl> second(InfoWindowsCtrl::AddInfo(caller->game_object(), "Second?", "BuyYes"));
    EXPECT_EQ(InfoWindowsCtrl::sington.get(), second.get());
    // The replaced dialog still exists until the next step, so this call must come before it.
    // Afterwards the Ref is empty and could not be dereferenced.
    first->OnYes();  // a click on the old dialog in the same frame answers nothing
    step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(caller->answers.empty());
    EXPECT_EQ(anchor->transform()->child_count(), 1);
    // ClearInfo also closes without answering, although this dialog has "BuyYes" stored for its
    // yes button.
    InfoWindowsCtrl::ClearInfo();
    step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(caller->answers.empty());
}

TEST_F(InfoWindowsCtrlTest, UnlockAndWatchFormsHideTheButtonsAndAnswerThroughTheUnlockWays) {
    auto item = std::make_shared<UnLockItemData>();
    // Of the names passed, only the one for a successful unlock reaches the caller.
    // "CustomMenuWithoutUnlockCheck" is not registered on DialogCaller, and the exact comparison
    // of answers below shows that it is not recorded either.
    engine::Ref<InfoWindowsCtrl> unlock(InfoWindowsCtrl::AddUnlockInfo(
        caller->game_object(), "Unlock this paint?", "CustomMenuWithoutUnlockCheck", "", "UnlockTempColorAndFreshView",
        item));
    EXPECT_FALSE(Shown(unlock->ok));
    EXPECT_FALSE(Shown(unlock->yes));
    EXPECT_FALSE(Shown(unlock->no));
    ASSERT_EQ(unlock->unlockTypePanels.size(), 1u);
    UnlockTypePanel* panel = unlock->unlockTypePanels[0].get();
    // The panel must hold the very item passed in, not an equal copy: comparing shared pointers
    // compares addresses.
    EXPECT_EQ(panel->unLockItem, item);
    // The success handler is called directly, so no unlock way has to be carried out. Unlike a
    // click through the driver, this runs no frame, hence the step before the dialog is expected
    // to be gone.
    panel->UnlockSuccess();
    step();
    EXPECT_EQ(caller->answers, std::vector<std::string>{"UnlockTempColorAndFreshView"});
    EXPECT_FALSE(unlock);

    caller->answers.clear();
    engine::Ref<InfoWindowsCtrl> watch(
        InfoWindowsCtrl::AddWactchInfo(caller->game_object(), "Watch an advert?", "BuyYes"));
    EXPECT_FALSE(Shown(watch->ok));
    EXPECT_FALSE(Shown(watch->yes));
    // The watch form has one name to send and uses the same path: its unlock panel reports success
    // and the dialog passes "BuyYes" on.
    watch->unlockTypePanels[0]->UnlockSuccess();
    step();
    EXPECT_EQ(caller->answers, std::vector<std::string>{"BuyYes"});
    EXPECT_FALSE(watch);
}

TEST_F(InfoWindowsCtrlTest, SpecialPanelsMatchAllKeyWordsIgnoringCaseAndHidingWins) {
    InfoWindowsCtrl::SpecialTypePanel empty;
    // A panel without key words matches no text. Plain "all words are found" logic would be true
    // for an empty list and would show the panel for every message.
    EXPECT_FALSE(empty.CheckMatchKeyWords("anything"));
    InfoWindowsCtrl::SpecialTypePanel cash;
    // Both words must occur in the text. The money message has them in some mix of cases; the gold
    // message lacks at least one, so it does not match.
    cash.keyWords = {"cash", "buy"};
    EXPECT_TRUE(cash.CheckMatchKeyWords(InfoWindowsCtrl::notenoughMoney));
    EXPECT_FALSE(cash.CheckMatchKeyWords(InfoWindowsCtrl::notEnoughGold));

    engine::Ref<InfoWindowsCtrl> dialog(InfoWindowsCtrl::AddInfo(caller->game_object(), "x"));
    engine::GameObject* shop = GameObject("ShopIcon", dialog->game_object());
    engine::GameObject* shared = GameObject("Shared", dialog->game_object());
    engine::GameObject* other = GameObject("Other", dialog->game_object());
    cash.hideComanageMessageText = true;
    // "Shared" is listed by both panels on purpose. For the money text the cash panel asks to show
    // it and the gold panel to hide it.
    cash.items = {shop, shared};
    InfoWindowsCtrl::SpecialTypePanel gold;
    gold.keyWords = {"DIAMOND"};
    gold.items = {other, shared};
    // The panels are copied into the dialog, so their words, items and flags have to be filled in
    // before this line.
    dialog->specialInfoTypes = {cash, gold};

    dialog->CheckSpecialInfoType(InfoWindowsCtrl::notenoughMoney);
    EXPECT_TRUE(shop->active_self());
    EXPECT_FALSE(shared->active_self());  // also an item of the unmatched panel
    EXPECT_FALSE(other->active_self());
    EXPECT_FALSE(dialog->info->game_object()->active_self());

    // The check works in both directions on the same dialog: with no match, the items shown before
    // are hidden again and the message text that the cash panel had hidden comes back.
    dialog->CheckSpecialInfoType("nothing special");
    EXPECT_FALSE(shop->active_self());
    EXPECT_TRUE(dialog->info->game_object()->active_self());
}

TEST_F(InfoWindowsCtrlTest, WithoutAnAnchorTheDialogOpensUnderTheObjectNamedFWindowOrAtTheRoot) {
    // Disabling only the component leaves the object in place, so the lookup by position type
    // fails while the lookup by name still succeeds.
    anchor->set_enabled(false);
    engine::Ref<InfoWindowsCtrl> dialog(InfoWindowsCtrl::AddInfo(caller->game_object(), "x"));
    EXPECT_EQ(dialog->transform()->parent(), anchor->transform());  // found by name
    // Renaming the object removes the second way as well. The dialog is still created, now with no
    // parent.
    anchor->game_object()->set_name("Window");
    InfoWindowsCtrl* root_dialog = InfoWindowsCtrl::AddInfo(caller->game_object(), "y");
    EXPECT_EQ(root_dialog->transform()->parent(), nullptr);
}

class MessageBoxTest : public UiFixture {
protected:
    MessageBoxTest() { content::register_content(engine()); }
    // The message box switches its buttons on and off as objects, so here the active flag is the
    // right test, in contrast to the scale used for the information dialog.
    static bool Active(const engine::Ref<engine::Button>& b) { return b->game_object()->active_self(); }
};

TEST_F(MessageBoxTest, FormsShowTheirButtonsAndOnlyTheClickedButtonsCallbackRuns) {
    std::vector<std::string> ran;
    MessageBox::ShowTip("Saved");
    engine::Ref<MessageBox> box(MessageBox::Instance());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->messageText->text(), "Saved");
    EXPECT_EQ(box->okButtonText->text(), "OK");
    EXPECT_TRUE(Active(box->okButton));
    EXPECT_FALSE(Active(box->yesButton));
    EXPECT_FALSE(Active(box->cancelButton));

    // The arguments are the message, then a label and callback for each of the two choices, then
    // the callback for cancel. Each callback leaves its own mark, so a mix-up between buttons
    // would be visible in the list.
    MessageBox::ShowOptions("Pick", "A", [&] { ran.emplace_back("A"); }, "B", [&] { ran.emplace_back("B"); },
                            [&] { ran.emplace_back("cancel"); });
    // Showing another form reuses the open box instead of stacking a second one, so each form must
    // also switch off what the previous one had on, such as the OK button here.
    EXPECT_EQ(MessageBox::Instance(), box.get());
    EXPECT_FALSE(Active(box->okButton));
    EXPECT_TRUE(Active(box->yesButton));
    EXPECT_TRUE(Active(box->noButton));
    EXPECT_TRUE(Active(box->cancelButton));
    EXPECT_EQ(box->noButtonText->text(), "B");
    step();
    ASSERT_TRUE(engine::UiTestDriver::click(*box->noButton->game_object(), kFrame));
    EXPECT_EQ(ran, std::vector<std::string>{"B"});
    EXPECT_TRUE(box);  // stays open until a callback closes it

    // The callback looks the box up when it runs and captures nothing, so it holds no pointer that
    // could go stale. The empty braces give No an empty callback.
    MessageBox::ShowYesNoDialog("Rate us?", "Yes", [&] { MessageBox::Instance()->CloseMessageBox(); }, "No", {});
    EXPECT_FALSE(Active(box->cancelButton));
    // The rating form belongs to the same box: it hides the message part and shows the stars, and
    // the name is inserted into a fixed sentence.
    MessageBox::ShowRatepanel("City Bus");
    EXPECT_EQ(box->rateText->text(), "Show your love by giving City Bus 5 stars! Or tell us what do you think.");
    EXPECT_FALSE(box->messageBoxRoot->active_self());
    EXPECT_TRUE(box->starRoot->active_self());
    box->OnButtonClick(box->noButton.get());  // no callback stored: nothing
    box->OnButtonClick(box->yesButton.get());
    step();
    // Closing has to be checked through the Ref. Instance() creates a box when there is none, so
    // it could not show that the old one is gone.
    EXPECT_FALSE(box);
    EXPECT_NE(MessageBox::Instance(), nullptr);  // a new one is made
}

// A box holds the screen while it is up: what lies behind it (the win panel's
// buttons) takes no press until it is answered.
TEST_F(MessageBoxTest, WhileABoxIsUpWhatLiesBehindItTakesNoPress) {
    engine::Image* behind = ImageAt("Next", {0, -240});  // below the box's panel
    behind->game_object()->add_component<engine::Button>();
    step();
    // This first check proves that the button can be pressed at all. Without it, the refusal below
    // could come from a badly built button and not from the box.
    ASSERT_TRUE(engine::UiPressCheck::check(*behind->game_object()).ok());
    MessageBox::ShowYesNoDialog("Rate us?", "Yes", [] { MessageBox::Instance()->CloseMessageBox(); }, "No", {});
    engine::Ref<MessageBox> box(MessageBox::Instance());
    step();
    EXPECT_FALSE(engine::UiPressCheck::check(*behind->game_object()).ok());
    // The box must block what is behind it without blocking its own buttons, or it could never be
    // answered.
    EXPECT_TRUE(engine::UiPressCheck::check(*box->yesButton->game_object()).ok());
    ASSERT_TRUE(engine::UiTestDriver::click(*box->yesButton->game_object(), kFrame));
    step();
    EXPECT_FALSE(box);
    EXPECT_TRUE(engine::UiPressCheck::check(*behind->game_object()).ok());
}

} // namespace
} // namespace ui_tests

// What the UI framework uses of the unlock-way panel: the set-active helpers,
// the ways shown for an item, and the common success step.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/data/ItemData.h"
#include "frame/data/LotteryData.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UnlockTypeData.h"
#include "garage/UnlockTypePanel.h"
#include "support/EngineTest.h"

namespace {

// Gives a panel six child objects as its looks and drives it without any taps. SetUnlockType binds
// item, callback and availability and switches the looks; UnlockSuccess then lowers the stock and
// runs the callback followed by the successAdditionAction listeners. Looks() packs the six active
// states into one string, so a single comparison also catches a root that should have stayed off.
// The static helpers are checked apart from that flow.
class UnlockTypePanelTest : public testing_support::EngineTest {
protected:
    UnlockTypePanelTest() {
        panel = engine::GameObject::create("UnlockPanel")->add_component<UnlockTypePanel>();
        panel->unlockTypesRoot = Child("Ways");
        panel->unlockTypeMaskRoot = Child("WaysMask");
        panel->coinUnlockRoot = Child("Coin");
        panel->coinUnlockMaskRoot = Child("CoinMask");
        panel->watchUnlockRoot = Child("Watch");
        panel->watchUnlockMaskRoot = Child("WatchMask");
    }
    engine::GameObject* Child(const char* name) {
        return engine::GameObject::create(name, panel->transform());
    }
    // A stock of `count` units unlocked by the ways of `type` ("" for none).
    static std::shared_ptr<UnLockItemData> Item(const std::string& key, const std::string& type, int count) {
        auto item = std::make_shared<UnLockItemData>(key);
        // An empty type leaves unlockType unset, which is a different case from a type the panel
        // has no way for.
        if (!type.empty()) item->set_unlockType(std::make_shared<UnlockTypeData>(type));
        item->set_goodCount(count);
        return item;
    }
    // Which of the six looks are active, in field order.
    std::string Looks() const {
        std::string s;
        for (auto* o : {panel->unlockTypesRoot.get(), panel->unlockTypeMaskRoot.get(), panel->coinUnlockRoot.get(),
                        panel->coinUnlockMaskRoot.get(), panel->watchUnlockRoot.get(), panel->watchUnlockMaskRoot.get()})
            s += o->active_self() ? '1' : '0';
        return s;
    }
    UnlockTypePanel* panel = nullptr;
};

TEST_F(UnlockTypePanelTest, SetActiveHelpersTouchOnlyObjectsInAnotherState) {
    auto* a = engine::GameObject::create("a");
    auto* b = engine::GameObject::create("b");
    b->set_active(false);
    // The counts are read after b was switched off, so that call is not charged to the helper.
    const int a_calls = a->set_active_calls(), b_calls = b->set_active_calls();
    // The null sits before b, so b changes only if the helper skips the null and goes on.
    UnlockTypePanel::ToggleOjectActive(std::vector<engine::Ref<engine::GameObject>>{a, nullptr, b}, true);
    EXPECT_EQ(a->set_active_calls(), a_calls);
    EXPECT_EQ(b->set_active_calls(), b_calls + 1);
    EXPECT_TRUE(b->active_self());
    // Given a component, the helper switches the object that carries it.
    UnlockTypePanel::ToggleOjectActive(panel, false);
    EXPECT_FALSE(panel->game_object()->active_self());
    // The cast selects the GameObject overload; the check is simply that a null pointer is
    // accepted without a crash.
    UnlockTypePanel::ToggleOjectActive(static_cast<engine::GameObject*>(nullptr), true);

    std::vector<int> shown{1}, hidden;
    // The flag picks the target list, true for the first and false for the second, and entries
    // already there are kept.
    UnlockTypePanel::AddList(shown, hidden, {2, 3}, true);
    UnlockTypePanel::AddList(shown, hidden, {4}, false);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hidden, std::vector<int>{4});
}

// For example, "101000" means the ways root and the coin way are on with every mask off, while
// "010100" is the same choice shown through the masks.
struct WaysCase {
    const char* type;
    bool available;
    const char* looks;  // ways, ways mask, coin, coin mask, watch, watch mask
};

class UnlockWaysTest : public UnlockTypePanelTest, public testing::WithParamInterface<WaysCase> {};

TEST_P(UnlockWaysTest, TheItemsUnlockTypeChoosesTheWaysShown) {
    const WaysCase& c = GetParam();
    panel->SetUnlockType(Item("item", c.type, 1), [] {}, c.available);
    EXPECT_EQ(Looks(), c.looks);
}

// An item without a type offers both ways, whereas "Gift" matches neither and leaves just the ways
// root on. When unavailable, the same choice moves to the mask roots, so "101010" becomes
// "010101".
INSTANTIATE_TEST_SUITE_P(Ways, UnlockWaysTest,
                         testing::Values(WaysCase{"Coin", true, "101000"}, WaysCase{"WatchAd", true, "100010"},
                                         WaysCase{"CoinAndWatchAd", true, "101010"}, WaysCase{"", true, "101010"},
                                         WaysCase{"Gift", true, "100000"}, WaysCase{"Coin", false, "010100"},
                                         WaysCase{"CoinAndWatchAd", false, "010101"}));

TEST_F(UnlockTypePanelTest, BindingWithoutAnItemKeepsTheItemAndReplacesTheCallback) {
    auto item = Item("carUnlock1", "Coin", 1);
    int first = 0, second = 0;
    panel->SetUnlockType(item, [&] { ++first; });
    // A null item leaves the bound one in place, but the other arguments still count: availability
    // false turns the looks to the coin masks, and the callback is replaced.
    panel->SetUnlockType(nullptr, [&] { ++second; }, false);
    EXPECT_EQ(panel->unLockItem, item);
    EXPECT_EQ(Looks(), "010100");
    // This setter swaps the callback alone. The two earlier callbacks are gone by the time of the
    // success, so first ends at 10 and second stays 0.
    panel->SetUnlockSuccessCallback([&] { first += 10; });
    EXPECT_EQ(Looks(), "010100");
    panel->UnlockSuccess();
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 0);
}

TEST_F(UnlockTypePanelTest, ASuccessTakesOneUnitOfStockThenCallsBack) {
    std::vector<std::string> calls;
    panel->successAdditionAction.add_listener([&] { calls.push_back("addition"); });

    auto one = Item("carUnlock1", "Coin", 1);
    panel->SetUnlockType(one, [&] { calls.push_back("callback"); });
    panel->UnlockSuccess();
    EXPECT_EQ(one->goodCount(), 0);
    // The new stock is also written to the preferences store, under the item's key with
    // "_goodCount" appended.
    EXPECT_EQ(store().get("carUnlock1_goodCount")->i, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "addition"}));

    // A stock of -1 means unlimited, so a success must not count it down to -2.
    auto unlimited = Item("sceneUnlock1", "Coin", -1);
    panel->SetUnlockType(unlimited, [] {});
    panel->UnlockSuccess();
    EXPECT_EQ(unlimited->goodCount(), -1);

    // With an empty key the stock stays at 3, yet the success still reaches the callback.
    auto keyless = Item("", "Coin", 3);
    // Without clearing, front() would find the entry left by the first item and the last check
    // would prove nothing.
    calls.clear();
    panel->SetUnlockType(keyless, [&] { calls.push_back("callback"); });
    panel->UnlockSuccess();
    EXPECT_EQ(keyless->goodCount(), 3);
    EXPECT_EQ(calls.front(), "callback");
}

TEST_F(UnlockTypePanelTest, ASuccessWithoutACallbackOrWithAFailingActionStillRunsTheRest) {
    int additions = 0;
    panel->successAdditionAction.add_listener([&] { ++additions; });
    // The exception must not leave UnlockSuccess; it is caught on the way and ends up in the log
    // at Exception level.
    panel->successAdditionAction.add_listener([] { throw std::runtime_error("reward table missing"); });
    // Nothing was bound with SetUnlockType, so this success has neither item nor callback: it logs
    // an error and goes on to the listeners.
    panel->UnlockSuccess();
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Success Callback is null"));
    EXPECT_EQ(additions, 1);
    EXPECT_TRUE(log().has(engine::LogLevel::Exception, "reward table missing"));
}

} // namespace

namespace {

TEST_F(UnlockTypePanelTest, ListAndLookupHelpers) {
    std::vector<int> list{1, 2, 3, 2};
    // Each value to remove takes out its first occurrence only, so the trailing 2 survives, and
    // the absent 5 is ignored.
    UnlockTypePanel::RemoveRanger(list, {2, 5});
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));

    auto* button = engine::GameObject::create("Button")->add_component<engine::Button>();
    UnlockTypePanel::ToggleButtonInteractable(std::vector<engine::Ref<engine::Button>>{button, nullptr}, false);
    EXPECT_FALSE(button->interactable());

    ItemData paint("paint");
    auto unlock = std::make_shared<UnLockItemData>("paintUnlock");
    unlock->set_firstPurchaseIcon("Icon/Paint/paint");
    paint.set_unLockItem(unlock);
    // While the data row has no icon of its own, the path comes from its unlock item's
    // firstPurchaseIcon; once set, the row's own icon wins.
    EXPECT_EQ(UnlockTypePanel::GetIconPath(paint), "Icon/Paint/paint");
    paint.set_icon("Icon/Paint/paint2");
    EXPECT_EQ(UnlockTypePanel::GetIconPath(paint), "Icon/Paint/paint2");
    // A path with no sprite behind it yields an empty result, not an error.
    EXPECT_FALSE(UnlockTypePanel::GetIcon("Icon/None"));

    LotteryData prize("prize");
    // The name is looked up in steps: the row's showName, then the unlock item's info, then an
    // empty string when there is no item either.
    EXPECT_EQ(UnlockTypePanel::GetShowName(prize), "");
    unlock->set_info("Golden wheels");
    prize.set_unLockItem(unlock);
    EXPECT_EQ(UnlockTypePanel::GetShowName(prize), "Golden wheels");
    prize.set_showName("Wheels");
    EXPECT_EQ(UnlockTypePanel::GetShowName(prize), "Wheels");

    EXPECT_EQ(UnlockTypePanel::GetActionInfo({}), " null Action");
    auto* panel = engine::GameObject::create("Panel")->add_component<UnlockTypePanel>();
    // With a target the text is made of the object's name, the component type in brackets and the
    // method name.
    EXPECT_EQ(UnlockTypePanel::GetActionInfo([] {}, panel, "GoShop"), "Panel (UnlockTypePanel) --> GoShop -- ");
    const std::string anonymous = UnlockTypePanel::GetActionInfo([] {});
    // rfind from position 0 tests for a prefix. The part after it depends on how the compiler
    // names a lambda, so the next check only asks that something was added to the fixed parts.
    EXPECT_EQ(anonymous.rfind(" -> null target --> ", 0), 0u) << anonymous;
    EXPECT_GT(anonymous.size(), std::string(" -> null target -->  -- ").size());
}

} // namespace

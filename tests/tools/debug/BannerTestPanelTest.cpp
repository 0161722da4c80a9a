// The banner test scene: its drop-downs, pressed as a player would, change the
// banner screen's options, show the choice in every drop-down of the kind and
// reload the banner through the hub to the fake advert SDK.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/UiPressCheck.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/sdk/SDKManager.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "support/EngineTest.h"
#include "tools/debug/SDKBannarTest.h"
#include "ui/controls/DropDownItem.h"

namespace {

using Calls = std::vector<std::string>;

// Presses the panel's drop-downs and buttons by their scene paths and compares three things: the
// options stored on the banner component, the values shown by the drop-downs, and the calls
// recorded by the fake advert SDK. Tests note the length of the call record before acting and look
// only at what was added since. Opening the scene loads a first banner, so open() waits for that
// before a test takes its mark. The later tests skip the pointer and set values or lists directly,
// to reach texts and dead entries that a press could not produce.
class BannerTestPanelTest : public testing_support::EngineTest {
protected:
    BannerTestPanelTest() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
        // Shorter than the 0.5 seconds that open() runs, so the first banner is ready before a
        // test starts recording calls.
        sdk().ready_delay = 0.2;
    }
    engine::AdMediationSdk& sdk() { return engine().service<engine::AdMediationSdk>(); }
    // Uses EXPECT because gtest's ASSERT needs a function returning void. The result may be null,
    // so callers assert on it.
    SDKBannarTest* open() {
        EXPECT_TRUE(engine().scenes().load_scene("TestBanner"));
        run_for(0.5);  // the banner the screen asked for has loaded
        return engine().find_object_of_type<SDKBannarTest>();
    }
    // The check comes first so that a covered or missing control fails with a description. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void click(const std::string& path) {
        const auto answer = engine::UiPressCheck::check(path);
        ASSERT_TRUE(answer.ok()) << answer.describe(path);
        ASSERT_TRUE(engine::UiTestDriver::click(path));
    }
    // Copies the calls recorded after the mark. The mark must be an earlier calls().size(); when
    // nothing was added the result is empty.
    Calls CallsSince(std::size_t from) {
        return {sdk().calls().begin() + static_cast<long>(from), sdk().calls().end()};
    }
    // Searches the error lines by fragment, so messages may carry further text after the part
    // given.
    bool logged_error(const std::string& fragment) {
        for (const auto& line : log().lines(engine::LogLevel::Error))
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    // A dead reference becomes a placeholder instead of being dropped, so positions and length
    // still match the list.
    static std::vector<std::string> values(const std::vector<engine::Ref<DropDownItem>>& items) {
        std::vector<std::string> v;
        for (const auto& item : items) v.push_back(item ? item->Value() : "(gone)");
        return v;
    }
};

TEST_F(BannerTestPanelTest, EachDropDownChangesTheBannerScreenShowsTheChoiceEverywhereAndReloads) {
    SDKBannarTest* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->admobBannerLoader);
    SDKBannerAdComponent* banner = panel->admobBannerLoader.get();
    // The drop-downs start on the screen's own options.
    EXPECT_EQ(values(panel->bannerSizeTypeItemList), (Calls{"SmartBanner", "SmartBanner"}));
    EXPECT_EQ(values(panel->positionTypeItemList), (Calls{"TOP", "TOP"}));
    EXPECT_EQ(values(panel->bannerPromotOptionTypeItemList), (Calls{"None", "None"}));
    EXPECT_EQ(panel->bannerSizeTypeItemList[0]->itemList, (Calls{"SmartBanner", "Banner"}));

    // kind points at the panel's own list and stored reads the live banner, so both see the state
    // after the press, not a copy made when the table was built.
    struct Case {
        const char* dropDown;
        const char* text;
        std::vector<engine::Ref<DropDownItem>>* kind;
        std::function<bool()> stored;
        Calls calls;  // what reaches the advert SDK, at once
    };
    // The rows build on one another: the second expects a load of Banner at the bottom because the
    // first already changed the size from SmartBanner.
    const Case cases[] = {
        {"SizeBottom", "Banner", &panel->bannerSizeTypeItemList,
         [&] { return banner->ShowOption.Size == Quenvo::PromotBannerType::Banner; },
         {"destroy_banner", "load_banner Banner Top"}},
        {"PositionTop", "BOTTOM", &panel->positionTypeItemList,
         [&] { return banner->ShowOption.Position == AdBannerPosition::BOTTOM; },
         {"destroy_banner", "load_banner Banner Bottom"}},
        // The option closes the banner first; the loaded one then shows again.
        {"OptionBottom", "ForcePromotBanner", &panel->bannerPromotOptionTypeItemList,
         [&] { return banner->promotBannerOption == PromotBannerOption::ForcePromotBanner; },
         {"hide_banner", "display_banner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropDown);
        // The mark is taken before the header is pressed, so merely opening the list must not
        // reach the SDK either.
        const std::size_t from = sdk().calls().size();
        click("Canvas/" + std::string(c.dropDown) + "/Header");
        // The list gets time to open before one of its entries is pressed.
        run_for(0.6);
        click("Canvas/List/" + std::string(c.text));
        EXPECT_EQ(CallsSince(from), c.calls);
        EXPECT_TRUE(c.stored());
        // Only one drop-down was pressed, yet both of the kind must show the choice.
        EXPECT_EQ(values(*c.kind), (Calls{c.text, c.text}));
        click("Canvas/Mask");
        // Lets the list go away again, so it does not cover the header the next row presses.
        run_for(0.6);
    }
    // The last row chose ForcePromotBanner, which leaves this banner's object registered in the
    // hub. Closing the banner below must clear that reference.
    EXPECT_EQ(SDKManager::Instance()->specialPromotBannerOptionBanenr.get(), banner->game_object());

    // The two buttons close and show the banner screen's banner.
    std::size_t from = sdk().calls().size();
    click("Canvas/CloseBanner");
    EXPECT_EQ(CallsSince(from), Calls{"hide_banner"});
    EXPECT_FALSE(SDKManager::Instance()->specialPromotBannerOptionBanenr);
    from = sdk().calls().size();
    click("Canvas/ShowBanner");
    // Closing only hid the loaded banner, so showing it again takes one display call and no new
    // load.
    EXPECT_EQ(CallsSince(from), Calls{"display_banner"});
    EXPECT_TRUE(sdk().banner_visible());
}

TEST_F(BannerTestPanelTest, ATextNamingNoMemberIsLoggedAndLeavesTheBannerAlone) {
    SDKBannarTest* panel = open();
    ASSERT_NE(panel, nullptr);
    SDKBannerAdComponent* banner = panel->admobBannerLoader.get();
    struct Case {
        std::vector<engine::Ref<DropDownItem>>* kind;
        const char* logged;
    };
    const Case cases[] = {
        {&panel->bannerSizeTypeItemList, "Parse Value(Huge) to  EnumType(PromotBannerType) Exception :"},
        {&panel->positionTypeItemList, "Parse Value(Huge) to  EnumType(AdBannerPosition) Exception :"},
        {&panel->bannerPromotOptionTypeItemList, "'Huge' was not found in PromotBannerOption"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // The options are copied before the bad text is set, so the comparisons below show whether
        // anything changed.
        const BannerShowOptions options = banner->ShowOption;
        const PromotBannerOption option = banner->promotBannerOption;
        const auto before = values(*c.kind);
        const std::size_t from = sdk().calls().size();
        DropDownItem* first = (*c.kind)[0].get();
        // The text is added to the choices first, so the drop-down offers it and it gets as far as
        // the conversion to an enum value.
        first->itemList.push_back("Huge");
        first->set_Value("Huge");
        // The fragments name different enum types, so an error logged by an earlier row cannot
        // satisfy a later one.
        EXPECT_TRUE(logged_error(c.logged));
        EXPECT_EQ(banner->ShowOption, options);
        EXPECT_EQ(banner->promotBannerOption, option);
        EXPECT_EQ(CallsSince(from), Calls{});
        EXPECT_EQ((*c.kind)[1]->Value(), before[1]) << "the other drop-down keeps its choice";
    }
    EXPECT_TRUE(sdk().banner_visible());
}

TEST_F(BannerTestPanelTest, ADeadDropDownIsLoggedAndSkippedAndNoBannerScreenFillsNothing) {
    SDKBannarTest* panel = open();
    ASSERT_NE(panel, nullptr);
    auto* holder = engine::GameObject::create("Other");
    // A second panel component built by hand starts without a banner and with lists the test
    // controls.
    auto* other = holder->add_component<SDKBannarTest>();
    engine::Ref<DropDownItem> gone(engine::GameObject::create("Gone")->add_component<DropDownItem>());
    // Destroyed at once, so the reference is already dead when it goes into the list.
    engine::destroy_immediate(gone->game_object());
    auto* live = engine::GameObject::create("Live")->add_component<DropDownItem>();
    // The dead entry comes first: the loop has to get past index 0 to reach the live one.
    other->positionTypeItemList = {gone, engine::Ref<DropDownItem>(live)};

    // Without a banner screen nothing is filled or wired.
    other->InitFoldItems();
    // With no banner the method stops before it looks at the items, so the dead entry is not
    // reported yet.
    EXPECT_TRUE(live->itemList.empty());
    EXPECT_FALSE(logged_error("AddListener items Null Element Item At Index"));

    // Borrows the first panel's banner, so the same lists can now be filled and wired on the
    // second call.
    other->admobBannerLoader = panel->admobBannerLoader;
    other->InitFoldItems();
    EXPECT_TRUE(logged_error("AddListener items Null Element Item At Index 0 -> "));
    // The live entry was filled and wired all the same.
    EXPECT_EQ(live->itemList, (Calls{"TOP", "BOTTOM"}));
    // Setting a value shows that the listener is attached, not just that the texts were filled in:
    // the change must arrive at the shared banner.
    live->set_Value("BOTTOM");
    EXPECT_EQ(panel->admobBannerLoader->ShowOption.Position, AdBannerPosition::BOTTOM);
}

} // namespace

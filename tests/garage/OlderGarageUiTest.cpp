// The older garage UI: the paged vehicle strip, the retired buy button and
// the plain item list with its buy buttons.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/CarButtonDrag.h"
#include "garage/CheckCarBuyWithCoin.h"
#include "garage/ItemBuyButton.h"
#include "garage/ItemListCtrl.h"
#include "engine/prefs/Prefs.h"
#include "tests/garage/GarageFixture.h"

namespace {

// Notes the pages the strip reports.
class PageWatcher : public engine::Behaviour {
    ENGINE_COMPONENT(PageWatcher)
public:
    std::vector<int> pages;
    void DragEnd(int page) { pages.push_back(page); }
};

} // namespace

// The tests never hand the watcher to the strip. The two share a game object, and this
// registration makes DragEnd reachable by its name.
ENGINE_CLASS(PageWatcher, engine::Behaviour, "PageWatcher") { c.method("DragEnd", &PageWatcher::DragEnd); }

namespace {

using garage_test::GarageFixture;

class OlderGarageUiTest : public GarageFixture {
protected:
    // Builds a strip of four pages. The object is inactive while the drag component is added, so
    // that the component first becomes active with its rect and page count already set. The
    // watcher goes back through the out parameter, since the caller reads the reported pages from
    // it.
    CarButtonDrag* Strip(PageWatcher** watcher) {
        engine::GameObject* go = engine::GameObject::create("Strip");
        auto* rect = go->add_component<engine::RectTransform>();
        *watcher = go->add_component<PageWatcher>();
        go->set_active(false);
        auto* drag = go->add_component<CarButtonDrag>();
        drag->rectTransfrom = rect;
        drag->maxPage = 4;
        go->set_active(true);
        return drag;
    }
    // Calls the handler directly with a purely horizontal move, so no pointer or hit test is
    // involved.
    static void Drag(CarButtonDrag* drag, float dx) {
        engine::PointerEventData data;
        data.delta = {dx, 0};
        data.dragging = true;
        drag->OnDrag(data);
    }
    static void End(CarButtonDrag* drag) {
        engine::PointerEventData data;
        drag->OnEndDrag(data);
    }
};

TEST_F(OlderGarageUiTest, TheStripSettlesOnTheNearestPageAndAFlickMovesOnePage) {
    PageWatcher* watcher = nullptr;
    CarButtonDrag* drag = Strip(&watcher);
    engine::PointerEventData down;
    drag->OnPointerDown(down);
    // 1.4 pages to the left at 1280 pixels wide (a step moves 3 x 800 / 1280 of itself).
    const float step = -1.4f * 1280.0f / 1.875f / 4.0f;
    // Each event carries about -239 pixels, which the factor 1.875 turns into -448. Four of them
    // move the strip by -1792, or 1.4 pages, and the nearest page is 1, at -1280.
    for (int i = 0; i < 4; ++i) Drag(drag, step);
    // The last event before the release carries no movement, so the distance decides the page here
    // and not a flick.
    Drag(drag, 0);
    End(drag);
    EXPECT_EQ(drag->nowPage, 1);
    EXPECT_EQ(watcher->pages, std::vector<int>{1});
    // nowPage changes at the release, but the strip itself still has to glide to its place.
    run_for(3);
    EXPECT_NEAR(drag->rectTransfrom->anchored_position().x, -1280, 1);

    drag->OnPointerDown(down);
    // The move is about 112 pixels, less than a tenth of a page, so by distance alone the strip
    // would return to page 1.
    Drag(drag, 60);  // a short fast flick to the right
    End(drag);
    // The second report is 1 although nowPage ends at 0, so the reported number can't be read as
    // the page the strip lands on.
    EXPECT_EQ(watcher->pages, (std::vector<int>{1, 1}));
    EXPECT_EQ(drag->nowPage, 0);
}

TEST_F(OlderGarageUiTest, TheBuyButtonRetiresOnceTheVehicleIsOwned) {
    Garage* g = Open();
    PopAll();
    engine::GameObject* go = engine::GameObject::create("Buy");
    auto* button = go->add_component<engine::Button>();
    engine::GameObject* child = engine::GameObject::create("BuyButton", go->transform());
    auto* check = go->add_component<CheckCarBuyWithCoin>();
    check->nowCarNumber = 1;
    // Several frames pass while the vehicle is locked, to show that the button and its child stay
    // as they are until it is owned.
    run_frames(3);
    ASSERT_FALSE(g->cars[1]->isunlock());
    EXPECT_TRUE(button->enabled());
    EXPECT_TRUE(child->active_self());
    // Nothing tells the component about the change; it has to notice the unlocked vehicle by
    // itself within the next frame.
    g->cars[1]->set_isunlock(true);
    step();
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(child->active_self());
}

TEST_F(OlderGarageUiTest, TheItemListBuysWithExactlyThePriceAndReloadsItsRowsOnASecondCall) {
    Open();
    PopAll();
    engine::GameObject* plane = engine::GameObject::create("Plane");
    plane->add_component<engine::RectTransform>();
    engine::GameObject* templ = engine::GameObject::create("Row", plane->transform());
    templ->add_component<engine::RectTransform>();
    auto* row = templ->add_component<ItemBuyButton>();
    row->type = ItemBuyButton::ItemType::paint;
    // The lock and the price hang under the template, so that they belong to what is copied for
    // each row.
    row->carlock = engine::GameObject::create("Lock", templ->transform())->add_component<engine::Image>();
    row->needmoney = engine::GameObject::create("Price", templ->transform())->add_component<engine::Text>();
    auto* list = engine::GameObject::create("List")->add_component<ItemListCtrl>();
    list->plane = plane->get_component<engine::RectTransform>();
    list->copyobj = templ;
    step();

    auto car = Car("car1");
    const auto& paints = car->paint_list();
    list->CreatList(paints);
    ASSERT_EQ(list->itemlist.size(), paints.size());
    EXPECT_EQ(list->list[2]->name(), "ItemListInfo_[2]");
    // Rows are numbered from 0 and go downwards, so the third one at -200 fits a spacing of 100
    // from a first row at 0.
    EXPECT_FLOAT_EQ(list->list[2]->get_component<engine::RectTransform>()->anchored_position().y, -200);
    ItemBuyButton* second = list->itemlist[1].get();
    EXPECT_TRUE(second->carlock->enabled());
    // The balance equals the price, the smallest amount that may buy; one comparison too strict
    // would refuse it.
    User()->set_money(paints[1]->money());
    second->BuyYes();
    EXPECT_EQ(User()->money(), 0);
    // The vehicle is looked up again, so the unlock is checked in the game data and not just on
    // the row.
    EXPECT_TRUE(Car("car1")->paint_list()[1]->isunlock());
    EXPECT_FALSE(second->carlock->enabled());

    // Other rows, no new buttons.
    const auto& wheels = car->wheel_list();
    // The second call keeps the existing buttons and gives them new data: the count stays that of
    // the paints, while the first button now holds the first wheel.
    list->CreatList(wheels);
    EXPECT_EQ(list->itemlist.size(), paints.size());
    EXPECT_EQ(list->itemlist[0]->data->Key(), wheels[0]->Key());
}

TEST_F(OlderGarageUiTest, TheVehicleRowsAreForShowAndNeverStored) {
    Garage* g = Open();
    PopAll();
    engine::GameObject* plane = engine::GameObject::create("Plane");
    plane->add_component<engine::RectTransform>();
    engine::GameObject* templ = engine::GameObject::create("Row", plane->transform());
    templ->add_component<engine::RectTransform>();
    templ->add_component<ItemBuyButton>()->type = ItemBuyButton::ItemType::car;
    auto* list = engine::GameObject::create("List")->add_component<ItemListCtrl>();
    list->plane = plane->get_component<engine::RectTransform>();
    list->copyobj = templ;
    step();
    // The second argument becomes the selected index. Each row shows a vehicle through item data
    // whose icon is the vehicle's key.
    list->CreateCarList(g->cars, 2);
    EXPECT_EQ(list->NowItemIndex, 2);
    EXPECT_EQ(list->itemlist[2]->data->icon(), g->cars[2]->Key());
    // The rows' item data goes by the vehicle's key, so storing it would leave entries such as
    // these two in the prefs.
    EXPECT_FALSE(engine::prefs().has_key(g->cars[2]->Key() + "_icon"));
    EXPECT_FALSE(engine::prefs().has_key(g->cars[2]->Key() + "_paintcolor"));
}

} // namespace

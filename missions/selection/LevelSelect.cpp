/*
 * Builds the level icons, places them page by page and pays rewards still owed. start does the
 * set-up in order: it picks the row keys, has maker copy one icon per key, binds row i to icon i,
 * and only then sets the page and looks for rewards, because both steps work on levelList.
 * ModeLevelKeys decides which rows belong to the map for the icons, for unlockAllLevels and for
 * the reward pass. OnReward does the paying for that pass, while ShowReward only displays an item.
 */
#include "missions/selection/LevelSelect.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/SceneDataData.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/Loading.h"
#include "missions/selection/LevelIcon.h"
#include "missions/selection/LevelListMaker.h"
#include "ui/controls/SelectType1.h"
#include "engine/audio/AudioManager.h"
#include "frame/data/UnLockItemData.h"
#include "garage/FirstPurchaseControl.h"
#include "garage/ItemsTipW.h"
#include "garage/UnlockTypePanel.h"
#include "missions/selection/UnlockAllItems_Levels.h"
#include "ui/widget/WidgetManager.h"

ENGINE_CLASS(LevelSelect, engine::Behaviour, "LevelSelect") {
    c.method("ResetPageNum", &LevelSelect::ResetPageNum);
    c.method("PageStep", &LevelSelect::PageStep);
    c.method("Back", &LevelSelect::Back);
    c.method("UnlockAllLevels", &LevelSelect::UnlockAllLevels);
    c.method("GetLevelReward", &LevelSelect::GetLevelReward);
    c.method("PlayAni", &LevelSelect::PlayAni);
}

void LevelSelect::start() {
    if (!maker) {
        engine::log_error("LevelSelect has no list maker", this);
        return;
    }
    std::vector<std::string> keys = ModeLevelKeys();
    auto user = Main::Sington()->GetUserData();
    const std::vector<std::string>& maps = Main::Sington()->GetKeysBySchema("SceneData");
    // The row is looked up only for a key that SceneData lists; otherwise map is null and the lock
    // test is skipped. "scene1" counts as open whatever its row says.
    auto map = user && std::find(maps.begin(), maps.end(), user->nowScene()) != maps.end()
                   ? DataExtensions::TryGetCustom<SceneDataData>(user->nowScene())
                   : nullptr;
    if (map && map->Key() != "scene1" && !map->isunlock()) {
        // A locked map's levels wait until the map is bought.
        engine::log_info("The chosen map " + map->Key() + " is locked: no levels to play");
        keys.clear();
        if (maker->copyLevel) maker->copyLevel->set_active(false);
    } else if (keys.empty()) {
        // A map without level rows of its own: no icons (the template goes).
        engine::log_error("No level rows for the chosen map", this);
        if (maker->copyLevel) maker->copyLevel->set_active(false);
    } else {
        levelList = maker->MakeList(static_cast<int>(keys.size()));
    }
    // Rounds up to whole pages: 23 keys give (23 + 9) / 10 = 3. No keys would give 0, so the pager
    // is held to at least one page.
    if (pageSelect)
        pageSelect->maxPage = std::max(1, (static_cast<int>(keys.size()) + kLevelsPerPage - 1) / kLevelsPerPage);
    if (unlockAllLevels) {
        unlockAllLevels->levelSelect = this;
        unlockAllLevels->SetDatas(ModeLevelList());
    }
    const float pageDistance = pageSelect ? pageSelect->pageDistance : 1280.0f;
    for (std::size_t i = 0; i < levelList.size(); ++i) {
        engine::GameObject* go = levelList[i].get();
        if (!go) continue;
        // Icons and keys pair by index, since MakeList was asked for one icon per key. The row has
        // just been fetched, so the icon need not re-read it.
        if (LevelIcon* icon = go->get_component<LevelIcon>(); icon && i < keys.size()) {
            icon->data = DataExtensions::TryGetCustom<LevelDataData>(keys[i]);
            icon->FreshLevelState(false);
        }
        // Replaces the maker's grid position with the anchor's: icon 13 takes anchor 3, shifted by
        // 13 / 10 = 1 page distance. An icon whose anchor is missing keeps the place the maker
        // gave it.
        const std::size_t slot = i % kLevelsPerPage;
        if (slot >= anchorPosition.size() || !anchorPosition[slot]) continue;
        auto* anchor = anchorPosition[slot]->get_component<engine::RectTransform>();
        auto* rect = go->get_component<engine::RectTransform>();
        if (!anchor || !rect) continue;
        const engine::Vector2 at = anchor->anchored_position();
        rect->set_anchored_position({at.x + pageDistance * static_cast<float>(i / kLevelsPerPage), at.y});
    }
    engine::notifications().add_observer(this, "UnlockAllLevels");
    ResetPageNum();
    GetLevelReward();
}

// Undoes the registration made in start, so that notifications stop reaching this object once it
// goes.
void LevelSelect::on_destroy() { engine::notifications().remove_observer(this); }

// Keeps a key only if it is the prefix followed by one or more digits and nothing else. With the
// prefix "level", "level12" passes, "level" fails the length test and "scene2level3" fails the
// prefix test.
std::vector<std::string> LevelSelect::ModeLevelKeys() {
    // "level" for the first map, "scene2level" for the others: the key of level 1 without its number.
    std::string prefix = Main::Sington()->GetLevelKey(1);
    prefix.pop_back();
    std::vector<std::string> keys;
    for (const std::string& key : DataExtensions::GetKeysList<LevelDataData>()) {
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        if (key.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::shared_ptr<LevelDataData>> LevelSelect::ModeLevelList() {
    std::vector<std::shared_ptr<LevelDataData>> rows;
    for (const std::string& key : ModeLevelKeys())
        if (auto row = DataExtensions::TryGetCustom<LevelDataData>(key)) rows.push_back(row);
    return rows;
}

// Level 10 gives 9 / 10 = page 0 and level 11 gives page 1; with maxPage 3, level 31 gives 3 and
// is clamped to 2. It reads maxPage, so start sets that first.
void LevelSelect::ResetPageNum() {
    if (levelList.empty() || !pageSelect) return;
    auto user = Main::Sington()->GetUserData();
    if (!user) return;
    // Past the last level (after winning it) the list stays on its last page.
    pageSelect->nowPage =
        std::clamp((user->nowlevel() - 1) / kLevelsPerPage, 0, std::max(0, pageSelect->maxPage - 1));
}

// A step beyond either end stays on the end page: with maxPage 3, page 2 plus 1 gives 3, clamped
// back to 2.
void LevelSelect::PageStep(int step) {
    if (!pageSelect) return;
    pageSelect->nowPage = std::clamp(pageSelect->nowPage + step, 0, std::max(0, pageSelect->maxPage - 1));
}

void LevelSelect::Back() { Loading::LoadScene("Garage", "Loading"); }

// Passes true so that the icons re-read their rows from the store instead of redrawing the state
// they already hold.
void LevelSelect::UnlockAllLevels() {
    engine::log_error("unlock all levels", this);
    for (const auto& go : levelList)
        if (go)
            if (LevelIcon* icon = go->get_component<LevelIcon>()) icon->FreshLevelState(true);
}

// --- pending level rewards

void LevelSelect::GetLevelReward() {
    // The rows are gathered again on each pass, so the search starts from the current list. The
    // callback holds a Ref and tests it because it may run after this list is gone.
    levelData = ModeLevelList();
    if (auto row = GetLevelRewardData()) {
        engine::Ref<LevelSelect> self(this);
        OnReward(row, [self] {
            if (self) self->GetLevelReward();
        });
    }
}

// Answers the first row that is completed, has reward items and is not marked paid, or null when
// none is left. rewardLevelIcon is cleared first so that a row without an icon does not leave the
// previous level's icon to be refreshed. Icons are matched by key, not by row pointer.
std::shared_ptr<LevelDataData> LevelSelect::GetLevelRewardData() {
    for (const auto& row : levelData) {
        if (!row || row->levelRewardItems().empty() || row->hadRewarded() || !row->isLevelCompleted()) continue;
        rewardLevelIcon = nullptr;
        for (const auto& go : levelList)
            if (go)
                if (LevelIcon* icon = go->get_component<LevelIcon>(); icon && icon->data && icon->data->Key() == row->Key())
                    rewardLevelIcon = icon;
        return row;
    }
    return nullptr;
}

void LevelSelect::OnReward(const std::shared_ptr<LevelDataData>& row, std::function<void()> backAction) {
    // Taken once before paying, so the items paid and the items shown come from the same list.
    const auto items = LevelIcon::GetRewardList(*row);
    {
        // The level's items are paid and marked paid as one, before anything is
        // shown: leaving the list half-way (or a closed app) loses nothing and
        // pays no second time; the tips only show what was paid.
        engine::Prefs::Transaction reward(engine::prefs());
        row->set_hadRewarded(true);
        for (const auto& item : items)
            if (item) FirstPurchaseControl::RewardItem(this, item, "", false);
    }
    // Posted after the transaction's scope has ended, so observers do not run in the middle of the
    // payment.
    engine::notifications().post("FreashPage", this);
    engine::notifications().post("PurchaseRewardEvent", this);
    if (rewardLevelIcon) rewardLevelIcon->SetRewardState(true);
    if (items.empty()) {
        engine::log_error("Level " + row->Key() + " has no reward item left to pay", this);
        return;
    }
    std::function<void()> close;
    // With two or more items, the first tip's backAction shows items[1], and that second tip
    // receives the caller's backAction. Items after the second are paid without a tip.
    if (items.size() > 1) {
        engine::Ref<LevelSelect> self(this);
        auto second = items[1];
        close = [self, second, backAction] {
            if (self) self->ShowReward(second, backAction);
        };
    }
    ShowReward(items[0], close);
}

// Calls RewardItem itself, unlike ShowReward, so it is not a substitute for ShowReward on items
// that OnReward has already paid.
void LevelSelect::OnRewardAnimation(const std::shared_ptr<UnLockItemData>& item, std::function<void()> backAction) {
    if (!item) return;
    ShowReward(item, std::move(backAction));
    FirstPurchaseControl::RewardItem(this, item, "", true);
}

// Needs the pushed widget to be an ItemsTipW: only then are the icon and text filled in and
// backAction handed over. Without a widget manager the sound still plays, but no tip opens.
void LevelSelect::ShowReward(const std::shared_ptr<UnLockItemData>& item, std::function<void()> backAction) {
    if (!item) return;
    engine::AudioManager::play_sound("Buy");
    auto sprite = UnlockTypePanel::GetIcon(item->firstPurchaseIcon());
    using Orvane::Widget::WidgetName;
    auto* manager = Orvane::Widget::WidgetManager::Instance();
    if (auto* tip = manager ? dynamic_cast<ItemsTipW*>(manager->Push(WidgetName::OutletsTipPanel, true, true, false, false, true))
                            : nullptr) {
        tip->SetIcons(false, {sprite});
        tip->SetText(item->info());
        tip->backAction = std::move(backAction);
    }
}

void LevelSelect::PlayAni() {
    if (auto* manager = Orvane::Widget::WidgetManager::Instance())
        manager->Push(Orvane::Widget::WidgetName::OutletsTipPanel, true, true, false, false, true);
}

/*
 * Fills one level icon from its data row and opens the level on a click. FreshData stores the row
 * and runs FreshLevelState, which reads the level number from the key, chooses the locked,
 * starless or starred look and lets SetRewardState fill the reward slots. OnClick later relies on
 * the level and islock values set on that path, so the row has to be supplied first.
 */
#include "missions/selection/LevelIcon.h"

#include <string>

#include "engine/core/Report.h"
#include "ui/hints/HintInfoManage.h"

#include <charconv>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/Loading.h"

ENGINE_CLASS(LevelIcon, engine::Behaviour, "LevelIcon") {
    c.method("OnClick", &LevelIcon::OnClick);
    c.field("level", &LevelIcon::level);
    c.field("starCount", &LevelIcon::starCount);
    c.field("islock", &LevelIcon::islock);
    c.field("isPipMode", &LevelIcon::isPipMode);
}

namespace {
void set_shown(engine::GameObject* go, bool shown) {
    // Objects already in the wanted state are left alone, and a null object is accepted so that
    // callers can pass unassigned references.
    if (go && go->active_self() != shown) go->set_active(shown);
}
} // namespace

void LevelRewardInfo::SetValue(const std::string& spritePath, const std::string& textInfo, bool hasGot) {
    engine::Image* image = rewardImg.get();
    engine::Text* text = rewardText.get();
    if (image) image->set_sprite(engine::Engine::current().resources().load<engine::Sprite>(spritePath));
    // A reward already received is both tinted and hidden; its sprite and text are still set.
    const engine::Color colour = hasGot ? hasGotColor : engine::Color{1, 1, 1, 1};
    if (image) {
        image->set_color(colour);
        set_shown(image->game_object(), !hasGot);
    }
    if (text) {
        text->set_color(colour);
        set_shown(text->game_object(), !hasGot);
        text->set_text(textInfo);
    }
}

void LevelIcon::FreshData(std::shared_ptr<LevelDataData> row) {
    data = std::move(row);
    FreshLevelState(false);
}

void LevelIcon::ReloadData() {
    // The lookup may give no row, which is why callers test data again after a reload.
    if (data) data = DataExtensions::TryGetCustom<LevelDataData>(data->Key());
}

void LevelIcon::FreshLevelState(bool resetData) {
    if (resetData) ReloadData();
    if (!data) return;
    const std::string& key = data->Key();
    game_object()->set_name(key);
    if (!data->levelRewardItems().empty()) ItemsLayout::SetItemLayout(itemLayout, data->levelRewardItems());
    // "level12" and "scene2level12" are level 12: the number ends the key.
    level = 0;
    // In "scene2level12" the last non-digit is at index 10, so digits is 11 and 12 is read. A key
    // of digits alone gives npos + 1, which wraps to 0, and the whole key is read. Without a final
    // number, or with one too large for an int, level stays 0.
    const std::size_t digits = key.find_last_not_of("0123456789") + 1;
    if (digits < key.size()) std::from_chars(key.data() + digits, key.data() + key.size(), level);
    starCount = data->nowStars();
    // The lock is tested before the stars, so a locked row looks locked even if it holds stars.
    if (!data->isunlock()) SetLock();
    else if (starCount <= 0) SetNoStar();
    else SetStars();
    SetRewardState(false);
}

void LevelIcon::ShowLevelNumber() {
    if (!levelText) return;
    levelText->set_text(std::to_string(level));
    levelText->set_enabled(true);
}

void LevelIcon::SetLock() {
    islock = true;
    ShowLevelNumber();
    if (nostarImg) set_shown(nostarImg->game_object(), false);
    if (lockimage) lockimage->set_enabled(true);
    set_shown(star.get(), false);
}

void LevelIcon::SetNoStar() {
    islock = false;
    ShowLevelNumber();
    if (nostarImg) set_shown(nostarImg->game_object(), true);
    if (lockimage) lockimage->set_enabled(false);
    set_shown(star.get(), true);
    for (int i = 0; i < starCount && i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) set_shown(stars[i]->game_object(), true);
}

void LevelIcon::SetStars() {
    islock = false;
    ShowLevelNumber();
    if (nostarImg) set_shown(nostarImg->game_object(), false);
    if (lockimage) lockimage->set_enabled(false);
    set_shown(star.get(), true);
    // The size test caps the loop: a starCount of 4 with three images shows three.
    for (int i = 0; i < starCount && i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) set_shown(stars[i]->game_object(), true);
}

void LevelIcon::SetRewardState(bool isrefresh) {
    if (isrefresh) ReloadData();
    if (!data) return;
    if (data->levelRewardItems().empty()) {
        set_shown(levelRewardRoot.get(), false);
        return;
    }
    // All slots are hidden first, so a shorter list leaves none showing from an earlier one: two
    // items in three slots keep the third hidden. Items beyond the slots are not shown.
    for (LevelRewardInfo& slot : levelReward) set_shown(slot.rewardRoot.get(), false);
    const auto items = GetRewardList(*data);
    for (std::size_t j = 0; j < items.size() && j < levelReward.size(); ++j) {
        set_shown(levelReward[j].rewardRoot.get(), true);
        levelReward[j].SetValue(items[j]->firstPurchaseIcon(), items[j]->info(), data->hadRewarded());
    }
}

std::vector<std::shared_ptr<UnLockItemData>> LevelIcon::GetRewardList(const LevelDataData& row) {
    std::vector<std::shared_ptr<UnLockItemData>> items;
    for (const auto& item : row.levelRewardItems()) {
        if (!item) continue;
        // Only a count of exactly 0 means sold out. With A at 1, B at 0 and backup C, the result
        // is A, C; two sold-out items would add C twice.
        if (item->goodCount() != 0) {
            items.push_back(item);
            continue;
        }
        // A sold-out item pays the level's backup item; a backup the game data
        // does not hold pays nothing (ExistKey logs it).
        const std::string& backup = row.backupRewardItemKey();
        if (!backup.empty() && DataExtensions::ExistKey(backup))
            if (auto replacement = DataExtensions::TryGetCustom<UnLockItemData>(backup)) items.push_back(replacement);
    }
    return items;
}

void LevelIcon::OnClick() {
    engine::AudioManager::play_sound("Menu_Click01");
    // The hint names the preceding level only above level 1, since level 1, or 0 for a key without
    // a number, has none to win.
    if (islock) {
        // A locked level says why it does not open, and what opens it.
        const std::string why = level > 1 ? "Level " + std::to_string(level) + " is locked: win level " +
                                                std::to_string(level - 1) + " to unlock it"
                                          : "Level " + std::to_string(level) + " is locked";
        KeshHintInfo::HintInfoManage::ShowHint(why, 2.0f);
        engine::report_event("hint " + why);
        return;
    }
    // The chosen level goes into the user data before the scene change is requested, because the
    // scene name is the same for every level. Without user data the scene is loaded all the same.
    if (auto user = Main::Sington()->GetUserData()) user->set_nowlevel(level);
    Loading::LoadScene("ingame", "Loading");
}

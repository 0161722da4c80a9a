/*
 * Keeps one Main object as the access point to the game data and the player's coins. Sington
 * returns it, finding or building it when needed, and its awake initialises the data table,
 * repairs the current level and then calls PendingReward::PayLeftOver. Coin changes run through
 * AdjustMoney, which limits the balance before storing it on the user row. Purchases of an item
 * combine that with SellUnlockItems, which counts down stock. Level lookups build a key from the
 * player's current map and accept it only if the game data has such a row.
 */
#include "frame/data/Main.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/data/DataTable.h"
#include "engine/resources/Resources.h"
#include "frame/data/CarData.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/PendingReward.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UserDataData.h"

ENGINE_CLASS(Main, engine::Behaviour, "Main") {}

engine::Ref<Main> Main::mainSington;

namespace {
constexpr const char* kGameData = "game_data";
constexpr const char* kObjectName = "Main";
// Drops the pointer on a static reset, so the next Sington call searches for or builds the object
// again.
engine::StaticReset reset_main([] { Main::mainSington = nullptr; });

// Sums that would leave the int range stop at its ends instead of wrapping.
int clamped(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

Main* Main::Sington() {
    if (mainSington) return mainSington.get();
    // Covers a Main that exists but has not yet run awake; awake later finds itself in mainSington
    // and carries on.
    if (Main* found = engine::find_object_of_type<Main>()) {
        mainSington = found;
        return found;
    }
    auto& engine = engine::Engine::current();
    Main* made = nullptr;
    if (engine.resources().has_template(kObjectName)) {
        if (engine::GameObject* copy = engine.resources().instantiate(kObjectName)) {
            copy->set_name(kObjectName);
            made = copy->get_component_in_children<Main>(true);
            if (!made) made = copy->add_component<Main>();
        }
    }
    if (!made) made = engine::GameObject::create(kObjectName)->add_component<Main>();
    // Its awake has made it the store, unless waking is held back (a scene being assembled).
    if (!mainSington) mainSington = made;
    return mainSington.get();
}

void Main::awake() {
    // A second Main removes its whole object and stops before the setup, so the table is not
    // initialised and PayLeftOver not run a second time. A Main already recorded by Sington
    // passes, since the pointer is its own.
    if (mainSington && mainSington.get() != this) {
        engine::destroy(game_object());
        return;
    }
    mainSington = this;
    engine::dont_destroy_on_load(game_object());
    engine::data_table().initialise(kGameData);
    if (const engine::DataDictionary* dict = engine::data_table().dictionary(); dict && !dict->contains("UserData"))
        engine::log_error("Game data \"" + std::string(kGameData) +
                          "\" has no user row \"UserData\"; the player's coins and level come from the save alone");
    CheckCurrentLevel();
    PendingReward::PayLeftOver();
}

// Brings the user's level into 1 to last + 1. With 10 levels, 0 becomes 1, 11 is kept and 12
// becomes 10.
void Main::CheckCurrentLevel() {
    const engine::DataDictionary* dict = engine::data_table().dictionary();
    if (!dict) return;
    if (!dict->contains("level1")) {
        engine::log_error("Game data \"" + std::string(kGameData) + "\" has no row \"level1\"; the career has no level to start");
        return;
    }
    auto user = GetUserData();
    // The count below takes level 1 as given, so without that row on the current map nothing is
    // changed.
    if (!user || !GetNowLevelData(1)) return;
    // The levels of the current map (bounded: a row per level).
    int last = 1;
    while (last < 100000 && GetNowLevelData(last + 1)) ++last;
    const int now = user->nowlevel();
    // One past the last level is where a player stands who has won them all.
    if (now >= 1 && now <= last + 1) return;
    const int to = now < 1 ? 1 : last;
    engine::log_warning("The current level " + std::to_string(now) + " is out of range 1.." + std::to_string(last + 1) +
                        "; it is set to " + std::to_string(to));
    user->set_nowlevel(to);
}

std::shared_ptr<UserDataData> Main::GetUserData() {
    // The row is cached, and looked up again as long as it is missing or has an empty key.
    if (!_userData || _userData->Key().empty()) _userData = DataExtensions::TryGetCustom<UserDataData>("UserData");
    return _userData;
}

std::shared_ptr<UserDataData> Main::UserRowForCoins() {
    auto user = Sington()->GetUserData();
    if (!user) engine::log_error("Main: there is no user row; the coins stay as they are");
    return user;
}

void Main::EarnMoney(int count, bool playSoundEffect) { AdjustMoney(count, playSoundEffect); }

void Main::AdjustMoney(int countOffset, bool playSoundEffect) {
    if (auto user = UserRowForCoins()) {
        // Added in 64 bits so the sum cannot overflow before it is limited. Holding 50, an offset
        // of -80 gives -30, which is stored as 0.
        long long after = static_cast<long long>(user->money()) + countOffset;
        // A spend never takes the balance below zero: what the screen shows is what the save keeps.
        if (countOffset < 0 && after < 0) {
            engine::log_error("Main: a spend of " + std::to_string(-static_cast<long long>(countOffset)) +
                              " coins is more than the " + std::to_string(user->money()) +
                              " held; the balance stops at 0");
            after = std::max(0LL, std::min<long long>(after, user->money()));
        }
        if (after > std::numeric_limits<int>::max())
            engine::log_warning("Main: " + std::to_string(countOffset) + " coins more would pass the most a balance holds; "
                                "it stops at " + std::to_string(std::numeric_limits<int>::max()));
        user->set_money(clamped(after));
    }
    // Stands outside the user check, so the sound does not depend on a balance having changed.
    if (playSoundEffect) engine::AudioManager::play_sound("Buy", 1.0f);
}

int Main::PayReward(int count, bool playSoundEffect) {
    if (count < 0) {
        engine::log_error("Main: a reward of " + std::to_string(count) + " coins is below nothing; it pays 0");
        count = 0;
    }
    auto user = UserRowForCoins();
    const long long before = user ? user->money() : 0;
    AdjustMoney(count, playSoundEffect);
    // Returns what really arrived: with 2147483600 held, a reward of 100 stops at 2147483647 and
    // gives 47.
    return user ? clamped(user->money() - before) : 0;
}

void Main::PayMoeny(const std::shared_ptr<UnLockItemData>& item, bool playSoundEffect) {
    if (!item) {
        engine::log_error("UnLockItemData Item is null");
        return;
    }
    // Negated in 64 bits because the negative of the smallest int does not fit an int. Balance and
    // stock are not checked here; call CheckEnoughtMoney and CheckUnlockItemsAvailable first.
    AdjustMoney(clamped(-static_cast<long long>(item->coin())), playSoundEffect);
    SellUnlockItems(item);
}

void Main::PayMoeny(int count, bool playSoundEffect) {
    AdjustMoney(clamped(-static_cast<long long>(count)), playSoundEffect);
}

bool Main::CheckEnoughtMoney(const std::shared_ptr<UnLockItemData>& item) {
    if (!item) {
        engine::log_error("UnLockItemData Item is null");
        return false;
    }
    return CheckEnoughtMoney(item->coin());
}

bool Main::CheckEnoughtMoney(int count) {
    auto user = UserRowForCoins();
    return user && user->money() >= count;
}

void Main::SellUnlockItems(const std::shared_ptr<UnLockItemData>& item) {
    if (!item) {
        engine::log_error("UnLockItemData Item is null");
        return;
    }
    // -1 marks unlimited stock and must be tested before the sold-out case, which it would
    // otherwise fall into.
    if (item->goodCount() == -1) return;
    if (item->goodCount() < 1) {
        engine::log_info(item->Key() + " --> Good have been sell out. Shouldn't be sell again");
        return;
    }
    item->set_goodCount(item->goodCount() - 1);
}

void Main::SellUnlockItems(const std::shared_ptr<IPropertyUnLockItem>& row) {
    // A null row becomes a null item, which the other overload reports.
    SellUnlockItems(row ? row->unLockItem() : std::shared_ptr<UnLockItemData>());
}

bool Main::CheckUnlockItemsAvailable(const std::shared_ptr<UnLockItemData>& item) {
    if (!item) {
        engine::log_error("UnLockItemData Item is null");
        return false;
    }
    // The unlimited value -1 passes this test; a count of 0 does not.
    return item->goodCount() != 0;
}

std::string Main::GetLevelKey(int levelIndex) {
    auto user = GetUserData();
    bool first_map = user && user->nowScene() == "scene1";
    // Level 3 is "level3" on scene1 and "scene2level3" anywhere else, also when there is no user
    // row.
    return (first_map ? "level" : "scene2level") + std::to_string(levelIndex);
}

std::shared_ptr<LevelDataData> Main::GetNowLevelData(int levelIndex) {
    // Only the game data's own level rows: past the last level there is none
    // (a row looked up under any other key would be an empty one).
    const std::string key = GetLevelKey(levelIndex);
    const engine::DataDictionary* dict = DataExtensions::GetDataDictionary();
    // This null result is what ends the counting loop in CheckCurrentLevel.
    if (!dict || !dict->contains(key)) return nullptr;
    return DataExtensions::TryGetCustom<LevelDataData>(key);
}

std::vector<std::shared_ptr<CarData>> Main::GetAllCars() { return DataExtensions::GetDataList<CarData>(); }

const std::vector<std::string>& Main::GetKeysBySchema(const std::string& schemaName) {
    return DataExtensions::GetKeysList(schemaName);
}

const engine::DataDictionary* Main::GetGameDate() { return engine::data_table().dictionary(); }

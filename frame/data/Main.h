#pragma once
// The game-data store: a persistent singleton on the scene object "Main" that
// loads the game data, keeps the user row for everybody, turns a level number
// into the level row of the chosen map, lists rows and keys by schema, and
// owns the shared economy: earning and paying coins and taking unlock items
// out of stock. Every change of the coins goes through AdjustMoney, which
// stops the balance at 0 and at the int cap instead of wrapping; screens call
// CheckEnoughtMoney before they pay.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/IProperty.h"

class UserDataData;
class LevelDataData;
class CarData;
class UnLockItemData;

class Main : public engine::Behaviour {
    ENGINE_COMPONENT(Main)
public:
    // The live store; none once its object has been destroyed.
    static engine::Ref<Main> mainSington;

    // The cached user row.
    std::shared_ptr<UserDataData> _userData;

    // The live store, else one found in the scene, else a copy of the object
    // template "Main", else a new object "Main" with the store on it. Never none.
    static Main* Sington();

    static void EarnMoney(int count, bool playSoundEffect = true);
    // The user row's money grows by the offset (saved at once when it changes),
    // then the sound group "Buy" plays when asked. A spend larger than the
    // balance (an error, logged) leaves it at 0, never below.
    // A balance that would pass the int cap (logged) stops at it.
    static void AdjustMoney(int countOffset, bool playSoundEffect);
    // A reward: a count below 0 pays nothing (logged) and the balance stops at
    // the cap. Returns the coins the balance grew by.
    static int PayReward(int count, bool playSoundEffect = false);
    // Pays the item's price and takes one from its stock.
    static void PayMoeny(const std::shared_ptr<UnLockItemData>& item, bool playSoundEffect = true);
    static void PayMoeny(int count, bool playSoundEffect = true);
    static bool CheckEnoughtMoney(const std::shared_ptr<UnLockItemData>& item);
    // The balance is at least `count`.
    static bool CheckEnoughtMoney(int count);
    // Takes one from the stock: -1 is unlimited and stays; 0 or below logs that
    // the item is sold out.
    static void SellUnlockItems(const std::shared_ptr<UnLockItemData>& item);
    // Takes one from the stock of the row's unlock item.
    static void SellUnlockItems(const std::shared_ptr<IPropertyUnLockItem>& row);
    // The stock is not 0 (-1 is unlimited).
    static bool CheckUnlockItemsAvailable(const std::shared_ptr<UnLockItemData>& item);

    // The user row "UserData", looked up once and shared for the whole run.
    std::shared_ptr<UserDataData> GetUserData();
    // "level<n>" while the user row's nowScene is "scene1", else "scene2level<n>".
    std::string GetLevelKey(int levelIndex);
    // The level row of GetLevelKey, looked up anew; none when the game data has no such row.
    std::shared_ptr<LevelDataData> GetNowLevelData(int levelIndex);
    // At start-up: a game data without the first level's row is logged, and a
    // saved current level outside 1 .. one past the map's last is set into
    // that range (logged).
    void CheckCurrentLevel();
    // Every vehicle row in file order, built anew.
    std::vector<std::shared_ptr<CarData>> GetAllCars();
    // The keys of a schema in file order (read only).
    const std::vector<std::string>& GetKeysBySchema(const std::string& schemaName);
    // One row per key of the schema, in key order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAnyData(const std::string& name) {
        return DataExtensions::GetDataList<T>(GetKeysBySchema(name));
    }
    // The data-table package's dictionary (none when the game data could not be loaded).
    const engine::DataDictionary* GetGameDate();

    void awake() override;

private:
    // The shared user row, or none (logged) when the game data gives none.
    static std::shared_ptr<UserDataData> UserRowForCoins();
};

/*
 * Keeps the player's progress and the economy's numbers as private fields of one object, with one
 * property interface for each value. Code that needs a single value can take just that interface
 * and stay unaware of the rest of the row. The getters are inline reads of the fields, while the
 * setters and the two loaders are defined out of line. A new object holds zeros and empty strings
 * until a loader or a setter gives it real values.
 */
#pragma once
// The player's row: coins, current level, lives, fuel, the chosen vehicle and map, and the
// fixed numbers of the economy.
// Row class of the schema "UserData"; fields in declaration (and loading) order.

#include <memory>
#include <string>
#include <string_view>

#include "frame/data/IData.h"
#include "frame/data/IProperty.h"

// A new value needs matching edits in several places: a property base here, the getter and setter
// that override it, a backing field, and the loading code. The object converts implicitly to any
// of these bases.
class UserDataData : public IData,
                     public IPropertyMoney,
                     public IPropertyNowlevel,
                     public IPropertyGamePP,
                     public IPropertyMaxPP,
                     public IPropertyUnlockStarsNumber,
                     public IPropertyForbiddenSkipLevelCount,
                     public IPropertyFreeModeInitPeopleCount,
                     public IPropertyNormalCheckPointReward,
                     public IPropertyFreeModeCheckPointReward,
                     public IPropertyPpAddTime,
                     public IPropertyGameOil,
                     public IPropertyMaxOil,
                     public IPropertyOilAddTime,
                     public IPropertyOilUseEmptyTime,
                     public IPropertyNowcar,
                     public IPropertyNowScene {
public:
    static constexpr std::string_view class_name = "UserDataData";

    UserDataData() = default;
    // Hands the key to IData and touches no field, so the row keeps its defaults until something
    // fills it. Being explicit, it stops a bare string from turning into a row by accident.
    explicit UserDataData(const std::string& key) : IData(key) {}

    int money() const override { return money_; }
    void set_money(int value) override;
    int nowlevel() const override { return nowlevel_; }
    void set_nowlevel(int value) override;
    int gamePP() const override { return gamePP_; }
    void set_gamePP(int value) override;
    int maxPP() const override { return maxPP_; }
    void set_maxPP(int value) override;
    int unlockStarsNumber() const override { return unlockStarsNumber_; }
    void set_unlockStarsNumber(int value) override;
    int forbiddenSkipLevelCount() const override { return forbiddenSkipLevelCount_; }
    void set_forbiddenSkipLevelCount(int value) override;
    int freeModeInitPeopleCount() const override { return freeModeInitPeopleCount_; }
    void set_freeModeInitPeopleCount(int value) override;
    int normalCheckPointReward() const override { return normalCheckPointReward_; }
    void set_normalCheckPointReward(int value) override;
    int freeModeCheckPointReward() const override { return freeModeCheckPointReward_; }
    void set_freeModeCheckPointReward(int value) override;
    float ppAddTime() const override { return ppAddTime_; }
    void set_ppAddTime(float value) override;
    float gameOil() const override { return gameOil_; }
    void set_gameOil(float value) override;
    // The capital M belongs to the overridden name: spelled differently, it would match no base
    // function and override would refuse to compile.
    float MaxOil() const override { return MaxOil_; }
    void set_MaxOil(float value) override;
    float oilAddTime() const override { return oilAddTime_; }
    void set_oilAddTime(float value) override;
    float oilUseEmptyTime() const override { return oilUseEmptyTime_; }
    void set_oilUseEmptyTime(float value) override;
    // Returns a reference to the field, not a copy: a holder sees later changes to it and must not
    // outlive the row.
    const std::string& nowcar() const override { return nowcar_; }
    void set_nowcar(const std::string& value) override;
    const std::string& nowScene() const override { return nowScene_; }
    void set_nowScene(const std::string& value) override;

    void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) override;
    void LoadFromSavedData(const std::string& key) override;

private:
    // Without these initialisers a default-constructed row would hold indeterminate numbers.
    int money_ = 0;
    int nowlevel_ = 0;
    int gamePP_ = 0;
    int maxPP_ = 0;
    int unlockStarsNumber_ = 0;
    int forbiddenSkipLevelCount_ = 0;
    int freeModeInitPeopleCount_ = 0;
    int normalCheckPointReward_ = 0;
    int freeModeCheckPointReward_ = 0;
    float ppAddTime_ = 0.0f;
    float gameOil_ = 0.0f;
    float MaxOil_ = 0.0f;
    float oilAddTime_ = 0.0f;
    float oilUseEmptyTime_ = 0.0f;
    std::string nowcar_;
    std::string nowScene_;
};

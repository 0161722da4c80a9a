/*
 * Keeps the description of one career level and the player's progress on it in a single row. Each
 * scalar or text field sits behind its own property interface, with an inline getter and a setter
 * defined out of line. Main looks these rows up by level key and counts them to find the last
 * level of a map. Fields start at zero, false or empty and get their real values from
 * LoadFromDict, which runs LoadFromSavedData as its last step.
 */
#pragma once
// A career level: unlock and completion state, best stars, rewards, star times, texts and
// reward items.
// Row class of the schema "LevelData"; fields in declaration (and loading) order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/data/IData.h"
#include "frame/data/IProperty.h"
#include "frame/data/UnLockItemData.h"

// The interfaces let a caller depend on one field, such as IPropertyMoney, without knowing the row
// type. Adding a field means adding its interface, accessors, member and both loading lines
// together.
class LevelDataData : public IData,
                      public IPropertyIsunlock,
                      public IPropertyIsCompleted,
                      public IPropertyMission1Completed,
                      public IPropertyMission2Completed,
                      public IPropertyMission3Completed,
                      public IPropertyHadRewarded,
                      public IPropertyIsLevelCompleted,
                      public IPropertyUnlockMoney,
                      public IPropertyInitPeopleCount,
                      public IPropertyHp,
                      public IPropertyNowStars,
                      public IPropertyMoney,
                      public IPropertyExmoney,
                      public IPropertyWeather,
                      public IPropertyTime,
                      public IPropertyG3st,
                      public IPropertyG2st,
                      public IPropertyG1st,
                      public IPropertyBest,
                      public IPropertyShowName,
                      public IPropertyBelongscene,
                      public IPropertyMission1,
                      public IPropertyMission2,
                      public IPropertyMission3,
                      public IPropertyBackupRewardItemKey {
public:
    static constexpr std::string_view class_name = "LevelDataData";

    LevelDataData() = default;
    // Passes on the key only; no data is read here, so the members keep their defaults until a
    // load method is called.
    explicit LevelDataData(const std::string& key) : IData(key) {}

    bool isunlock() const override { return isunlock_; }
    void set_isunlock(bool value) override;
    bool isCompleted() const override { return isCompleted_; }
    void set_isCompleted(bool value) override;
    bool mission1Completed() const override { return mission1Completed_; }
    void set_mission1Completed(bool value) override;
    bool mission2Completed() const override { return mission2Completed_; }
    void set_mission2Completed(bool value) override;
    bool mission3Completed() const override { return mission3Completed_; }
    void set_mission3Completed(bool value) override;
    bool hadRewarded() const override { return hadRewarded_; }
    void set_hadRewarded(bool value) override;
    bool isLevelCompleted() const override { return isLevelCompleted_; }
    void set_isLevelCompleted(bool value) override;
    int unlockMoney() const override { return unlockMoney_; }
    void set_unlockMoney(int value) override;
    int initPeopleCount() const override { return initPeopleCount_; }
    void set_initPeopleCount(int value) override;
    int hp() const override { return hp_; }
    void set_hp(int value) override;
    // Between 0 and 3 after loading, because LoadFromSavedData limits it.
    int nowStars() const override { return nowStars_; }
    void set_nowStars(int value) override;
    // Not negative after loading; exmoney has the same lower limit, while unlockMoney has none.
    int money() const override { return money_; }
    void set_money(int value) override;
    int exmoney() const override { return exmoney_; }
    void set_exmoney(int value) override;
    int weather() const override { return weather_; }
    void set_weather(int value) override;
    float Time() const override { return Time_; }
    void set_Time(float value) override;
    float g3st() const override { return g3st_; }
    void set_g3st(float value) override;
    float g2st() const override { return g2st_; }
    void set_g2st(float value) override;
    float g1st() const override { return g1st_; }
    void set_g1st(float value) override;
    float best() const override { return best_; }
    void set_best(float value) override;
    // The text getters return references to the members, so a later set or load changes what the
    // caller sees; copy the string to keep an old value.
    const std::string& showName() const override { return showName_; }
    void set_showName(const std::string& value) override;
    const std::string& belongscene() const override { return belongscene_; }
    void set_belongscene(const std::string& value) override;
    const std::string& mission1() const override { return mission1_; }
    void set_mission1(const std::string& value) override;
    const std::string& mission2() const override { return mission2_; }
    void set_mission2(const std::string& value) override;
    const std::string& mission3() const override { return mission3_; }
    void set_mission3(const std::string& value) override;
    const std::string& backupRewardItemKey() const override { return backupRewardItemKey_; }
    void set_backupRewardItemKey(const std::string& value) override;
    // Has no set method or property interface, as the list is filled from the game data and not
    // from the save. The vector is read-only to callers, but its elements are shared pointers to
    // non-const items, so changes made through them show in this row.
    const std::vector<std::shared_ptr<UnLockItemData>>& levelRewardItems() const { return levelRewardItems_; }

    void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) override;
    void LoadFromSavedData(const std::string& key) override;

private:
    // These initialisers define a row that has not been loaded. Without them the bool, int and
    // float members could hold indeterminate values, since the constructors set none of them.
    bool isunlock_ = false;
    bool isCompleted_ = false;
    bool mission1Completed_ = false;
    bool mission2Completed_ = false;
    bool mission3Completed_ = false;
    bool hadRewarded_ = false;
    bool isLevelCompleted_ = false;
    int unlockMoney_ = 0;
    int initPeopleCount_ = 0;
    int hp_ = 0;
    int nowStars_ = 0;
    int money_ = 0;
    int exmoney_ = 0;
    int weather_ = 0;
    float Time_ = 0.0f;
    float g3st_ = 0.0f;
    float g2st_ = 0.0f;
    float g1st_ = 0.0f;
    float best_ = 0.0f;
    std::string showName_;
    std::string belongscene_;
    std::string mission1_;
    std::string mission2_;
    std::string mission3_;
    std::string backupRewardItemKey_;
    std::vector<std::shared_ptr<UnLockItemData>> levelRewardItems_;
};

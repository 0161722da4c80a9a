/*
 * Describes one prize as a set of independent fields, each behind its own property interface. The
 * row only stores values: nothing here draws a prize or pays one. Getters read members directly,
 * setters go through DataField, and LoadFromDict fills the fields from the game data and then the
 * save.
 */
#pragma once
// A lottery prize: its place and weight in the draw, texts and the unlock item it pays.
// Row class of the schema "Lottery"; fields in declaration (and loading) order.

#include <memory>
#include <string>
#include <string_view>

#include "frame/data/IData.h"
#include "frame/data/IProperty.h"
#include "frame/data/UnLockItemData.h"

// Shares IPropertyUnLockItem with ItemData, so both kinds of row can be handed to the same
// Main::SellUnlockItems overload.
class LotteryData : public IData,
                    public IPropertyLotteryListOrder,
                    public IPropertyRepeatbility,
                    public IPropertyProbability,
                    public IPropertyShowName,
                    public IPropertyIcon,
                    public IPropertyBackupUnlockItemKey,
                    public IPropertyInfo,
                    public IPropertyUnLockItem {
public:
    static constexpr std::string_view class_name = "LotteryData";

    LotteryData() = default;
    // Hands the key to IData without reading data; call a load method before using the fields.
    explicit LotteryData(const std::string& key) : IData(key) {}

    int lotteryListOrder() const override { return lotteryListOrder_; }
    void set_lotteryListOrder(int value) override;
    int repeatbility() const override { return repeatbility_; }
    void set_repeatbility(int value) override;
    float probability() const override { return probability_; }
    void set_probability(float value) override;
    const std::string& showName() const override { return showName_; }
    void set_showName(const std::string& value) override;
    const std::string& icon() const override { return icon_; }
    void set_icon(const std::string& value) override;
    // A string stored next to the unLockItem pointer under its own name; the two are set
    // separately.
    const std::string& backupUnlockItemKey() const override { return backupUnlockItemKey_; }
    void set_backupUnlockItemKey(const std::string& value) override;
    const std::string& info() const override { return info_; }
    void set_info(const std::string& value) override;
    const std::shared_ptr<UnLockItemData>& unLockItem() const override { return unLockItem_; }
    void set_unLockItem(const std::shared_ptr<UnLockItemData>& value) override;

    void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) override;
    void LoadFromSavedData(const std::string& key) override;

private:
    int lotteryListOrder_ = 0;
    int repeatbility_ = 0;
    float probability_ = 0.0f;
    std::string showName_;
    std::string icon_;
    std::string backupUnlockItemKey_;
    std::string info_;
    // Null by default; Main::SellUnlockItems logs an error for a row whose pointer is null and
    // sells nothing.
    std::shared_ptr<UnLockItemData> unLockItem_;
};

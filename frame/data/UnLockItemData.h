/*
 * Declares the row that Main's paying and stock methods work on: Main::PayMoeny takes its price
 * from the balance and one from its stock. Values come in through the two loaders, and later
 * changes go through the setters.
 */
#pragma once
// Something that can be unlocked, paid out or sold for coins: stock (-1 unlimited), price,
// icon, text, way of unlocking and kind.
// Row class of the schema "UnLockItem"; fields in declaration (and loading) order.

#include <memory>
#include <string>
#include <string_view>

#include "frame/data/IData.h"
#include "frame/data/IProperty.h"
#include "frame/data/ItemTypeData.h"
#include "frame/data/UnlockTypeData.h"

// Also an IPropertyInfo, as a map row is, so code that needs only the text can treat both alike.
class UnLockItemData : public IData,
                       public IPropertyGoodCount,
                       public IPropertyCoin,
                       public IPropertyFirstPurchaseIcon,
                       public IPropertyInfo,
                       public IPropertyUnlockType,
                       public IPropertyItemType {
public:
    static constexpr std::string_view class_name = "UnLockItemData";

    UnLockItemData() = default;
    explicit UnLockItemData(const std::string& key) : IData(key) {}

    // With a stock of 3, three sales lead to 0, which Main::CheckUnlockItemsAvailable refuses; -1
    // passes that check and is not counted down.
    int goodCount() const override { return goodCount_; }
    void set_goodCount(int value) override;
    int coin() const override { return coin_; }
    void set_coin(int value) override;
    const std::string& firstPurchaseIcon() const override { return firstPurchaseIcon_; }
    void set_firstPurchaseIcon(const std::string& value) override;
    const std::string& info() const override { return info_; }
    void set_info(const std::string& value) override;
    // Empty until loaded or set, like itemType; test it before reading through it.
    const std::shared_ptr<UnlockTypeData>& unlockType() const override { return unlockType_; }
    void set_unlockType(const std::shared_ptr<UnlockTypeData>& value) override;
    const std::shared_ptr<ItemTypeData>& itemType() const override { return itemType_; }
    void set_itemType(const std::shared_ptr<ItemTypeData>& value) override;

    void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) override;
    void LoadFromSavedData(const std::string& key) override;

private:
    // Starts at 0, which counts as sold out, so a row not loaded yet is not available.
    int goodCount_ = 0;
    int coin_ = 0;
    std::string firstPurchaseIcon_;
    std::string info_;
    std::shared_ptr<UnlockTypeData> unlockType_;
    std::shared_ptr<ItemTypeData> itemType_;
};

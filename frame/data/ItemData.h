/*
 * Holds the values of one item row in plain members and exposes them through one small property
 * interface per field. Getters return the member directly, while setters and loaders are defined
 * out of line and go through DataField. A new row holds only defaults until one of the load
 * methods runs.
 */
#pragma once
// A paint, wheel or board of a vehicle: ownership, coin value, resource and icon paths,
// paint colour and unlock item.
// Row class of the schema "Item"; fields in declaration (and loading) order.

#include <memory>
#include <string>
#include <string_view>

#include "frame/data/IData.h"
#include "frame/data/IProperty.h"
#include "frame/data/UnLockItemData.h"

// Because the row implements IPropertyUnLockItem, a shared pointer to it can be passed to
// Main::SellUnlockItems, which needs nothing else of the item.
class ItemData : public IData,
                 public IPropertyIsunlock,
                 public IPropertyMoney,
                 public IPropertyResouce,
                 public IPropertyIcon,
                 public IPropertyPaintcolor,
                 public IPropertyUnLockItem {
public:
    static constexpr std::string_view class_name = "ItemData";

    ItemData() = default;
    explicit ItemData(const std::string& key) : IData(key) {}

    bool isunlock() const override { return isunlock_; }
    void set_isunlock(bool value) override;
    int money() const override { return money_; }
    void set_money(int value) override;
    const std::string& resouce() const override { return resouce_; }
    void set_resouce(const std::string& value) override;
    const std::string& icon() const override { return icon_; }
    void set_icon(const std::string& value) override;
    const engine::Color& paintcolor() const override { return paintcolor_; }
    void set_paintcolor(const engine::Color& value) override;
    const std::shared_ptr<UnLockItemData>& unLockItem() const override { return unLockItem_; }
    void set_unLockItem(const std::shared_ptr<UnLockItemData>& value) override;

    void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) override;
    void LoadFromSavedData(const std::string& key) override;

private:
    bool isunlock_ = false;
    int money_ = 0;
    std::string resouce_;
    std::string icon_;
    engine::Color paintcolor_;
    // Starts null, so test it before use.
    std::shared_ptr<UnLockItemData> unLockItem_;
};

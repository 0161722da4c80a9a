/*
 * Holds one car's values behind a set of small property interfaces. DataExtensions creates the
 * object with its key and then calls one of the two load functions, after which callers read
 * through the getters and change values through the setters. Each scalar, string and single
 * reference has an interface with a getter and a setter; the three lists have a getter alone. Two
 * lookups of the same car give two objects, each with its own fields.
 */
#pragma once
// A vehicle: ownership, price, upgrade level and values, its unlock item, the paint and
// wheels applied or being tried on, and its paints, wheels and boards.
// Row class of the schema "Car"; fields in declaration (and loading) order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/data/IData.h"
#include "frame/data/IProperty.h"
#include "frame/data/ItemData.h"
#include "frame/data/UnLockItemData.h"

// One interface for each field that can be set, so code that needs just a price, for instance, can
// take an IPropertyMoney and work with any row type that implements it. A new settable field needs
// its interface here, a member, a getter, a setter and a line in both loaders.
class CarData : public IData,
                public IPropertyNumber,
                public IPropertyIsunlock,
                public IPropertyMoney,
                public IPropertyNowLanLevel,
                public IPropertyNowLevel,
                public IPropertyUpDateMoney,
                public IPropertySpeed,
                public IPropertyHandl,
                public IPropertySpeedAdd,
                public IPropertyHandlAdd,
                public IPropertyIcon,
                public IPropertyToshow,
                public IPropertyFullUpdatekey,
                public IPropertyUnLockItem,
                public IPropertyNowpaint,
                public IPropertyTemppaint,
                public IPropertyNowwheel,
                public IPropertyTempwheel {
public:
    // DataExtensions::SchemaOf cuts the last four characters from this to find the schema:
    // "CarData" becomes "Car". Changing the text changes which keys GetDataList<CarData>() asks
    // for.
    static constexpr std::string_view class_name = "CarData";

    CarData() = default;
    // DataExtensions::TryGetCustom builds rows through this constructor. It passes on the key
    // alone; the fields keep their defaults until a load function runs.
    explicit CarData(const std::string& key) : IData(key) {}

    int number() const override { return number_; }
    void set_number(int value) override;
    bool isunlock() const override { return isunlock_; }
    void set_isunlock(bool value) override;
    int money() const override { return money_; }
    void set_money(int value) override;
    int nowLanLevel() const override { return nowLanLevel_; }
    void set_nowLanLevel(int value) override;
    int nowLevel() const override { return nowLevel_; }
    void set_nowLevel(int value) override;
    int upDateMoney() const override { return upDateMoney_; }
    void set_upDateMoney(int value) override;
    float speed() const override { return speed_; }
    void set_speed(float value) override;
    float handl() const override { return handl_; }
    void set_handl(float value) override;
    float speedAdd() const override { return speedAdd_; }
    void set_speedAdd(float value) override;
    float handlAdd() const override { return handlAdd_; }
    void set_handlAdd(float value) override;
    const std::string& icon() const override { return icon_; }
    void set_icon(const std::string& value) override;
    const std::string& toshow() const override { return toshow_; }
    void set_toshow(const std::string& value) override;
    const std::string& fullUpdatekey() const override { return fullUpdatekey_; }
    void set_fullUpdatekey(const std::string& value) override;
    // The reference getters return the member itself, which is null until a load or a setter fills
    // it, so check before using it. Copy the shared_ptr to keep the object beyond the row's
    // lifetime or a later change of the field.
    const std::shared_ptr<UnLockItemData>& unLockItem() const override { return unLockItem_; }
    void set_unLockItem(const std::shared_ptr<UnLockItemData>& value) override;
    const std::shared_ptr<ItemData>& nowpaint() const override { return nowpaint_; }
    void set_nowpaint(const std::shared_ptr<ItemData>& value) override;
    // Kept apart from nowpaint, so trying a paint on need not replace the applied one; tempwheel
    // and nowwheel are paired the same way.
    const std::shared_ptr<ItemData>& temppaint() const override { return temppaint_; }
    void set_temppaint(const std::shared_ptr<ItemData>& value) override;
    const std::shared_ptr<ItemData>& nowwheel() const override { return nowwheel_; }
    void set_nowwheel(const std::shared_ptr<ItemData>& value) override;
    const std::shared_ptr<ItemData>& tempwheel() const override { return tempwheel_; }
    void set_tempwheel(const std::shared_ptr<ItemData>& value) override;
    // The vector cannot be changed through this reference, but the items it points to can.
    const std::vector<std::shared_ptr<ItemData>>& paint_list() const { return paint_list_; }
    const std::vector<std::shared_ptr<ItemData>>& wheel_list() const { return wheel_list_; }
    const std::vector<std::shared_ptr<ItemData>>& borad_list() const { return borad_list_; }

    void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) override;
    // Overwrites the fields in place and leaves the three lists as they were.
    void LoadFromSavedData(const std::string& key) override;

private:
    // These initial values are what a car shows when neither the file nor the saved data supplies
    // a field: locked, with zero numbers, empty strings and null references.
    int number_ = 0;
    bool isunlock_ = false;
    int money_ = 0;
    int nowLanLevel_ = 0;
    int nowLevel_ = 0;
    int upDateMoney_ = 0;
    float speed_ = 0.0f;
    float handl_ = 0.0f;
    float speedAdd_ = 0.0f;
    float handlAdd_ = 0.0f;
    std::string icon_;
    std::string toshow_;
    std::string fullUpdatekey_;
    std::shared_ptr<UnLockItemData> unLockItem_;
    std::shared_ptr<ItemData> nowpaint_;
    std::shared_ptr<ItemData> temppaint_;
    std::shared_ptr<ItemData> nowwheel_;
    std::shared_ptr<ItemData> tempwheel_;
    std::vector<std::shared_ptr<ItemData>> paint_list_;
    std::vector<std::shared_ptr<ItemData>> wheel_list_;
    std::vector<std::shared_ptr<ItemData>> borad_list_;
};

#pragma once
// A way of unlocking ("Coin", "WatchAd", ...).
// Row class of the schema "UnlockType"; fields in declaration (and loading) order.

#include <memory>
#include <string>
#include <string_view>

#include "frame/data/IData.h"
#include "frame/data/IProperty.h"

class UnlockTypeData : public IData,
                       public IPropertyTypeName {
public:
    static constexpr std::string_view class_name = "UnlockTypeData";

    UnlockTypeData() = default;
    explicit UnlockTypeData(const std::string& key) : IData(key) {}

    const std::string& TypeName() const override { return TypeName_; }
    void set_TypeName(const std::string& value) override;

    void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) override;
    void LoadFromSavedData(const std::string& key) override;

private:
    std::string TypeName_;
};

#pragma once
// A kind of item ("Vehicle", "Paint", ...).
// Row class of the schema "ItemType"; fields in declaration (and loading) order.

#include <memory>
#include <string>
#include <string_view>

#include "frame/data/IData.h"
#include "frame/data/IProperty.h"

class ItemTypeData : public IData,
                     public IPropertyTypeName {
public:
    static constexpr std::string_view class_name = "ItemTypeData";

    ItemTypeData() = default;
    explicit ItemTypeData(const std::string& key) : IData(key) {}

    const std::string& TypeName() const override { return TypeName_; }
    void set_TypeName(const std::string& value) override;

    void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) override;
    void LoadFromSavedData(const std::string& key) override;

private:
    std::string TypeName_;
};

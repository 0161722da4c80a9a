/*
 * Declares a row that other code can use through small one-property interfaces. The getters read
 * the members directly, while the setters and loaders go through DataField in the source file;
 * LoadFromDict fills a row from the game data and finishes with LoadFromSavedData.
 */
#pragma once
// A map: ownership, price, look (light, textures, sky) and unlock item.
// Row class of the schema "SceneData"; fields in declaration (and loading) order.

#include <memory>
#include <string>
#include <string_view>

#include "frame/data/IData.h"
#include "frame/data/IProperty.h"
#include "frame/data/UnLockItemData.h"

// One interface per field, so code that needs a single property can take any row having it:
// Main::SellUnlockItems accepts a map as an IPropertyUnLockItem. A new field needs its interface
// here, a getter, a setter, a member and a line in each loader.
class SceneDataData : public IData,
                      public IPropertyIsunlock,
                      public IPropertyMoney,
                      public IPropertyItemSkin,
                      public IPropertyLight,
                      public IPropertySceneName,
                      public IPropertyViewImage,
                      public IPropertyRoadTexture,
                      public IPropertyCliffTexture,
                      public IPropertyGroundTexture,
                      public IPropertyTwoTexture,
                      public IPropertyBottomTexture,
                      public IPropertySkymat,
                      public IPropertyInfo,
                      public IPropertySceneShowName,
                      public IPropertyLightColor,
                      public IPropertySkyColor,
                      public IPropertyUnLockItem {
public:
    // Known at compile time, so a template can read it from the type without having a row.
    static constexpr std::string_view class_name = "SceneDataData";

    // Leaves the key to the loaders, which both begin with set_Key.
    SceneDataData() = default;
    explicit SceneDataData(const std::string& key) : IData(key) {}

    bool isunlock() const override { return isunlock_; }
    void set_isunlock(bool value) override;
    int money() const override { return money_; }
    void set_money(int value) override;
    int itemSkin() const override { return itemSkin_; }
    void set_itemSkin(int value) override;
    float light() const override { return light_; }
    void set_light(float value) override;
    // The text getters return references into the row: copy the text if it has to outlive the row
    // or a later set.
    const std::string& sceneName() const override { return sceneName_; }
    void set_sceneName(const std::string& value) override;
    const std::string& viewImage() const override { return viewImage_; }
    void set_viewImage(const std::string& value) override;
    const std::string& roadTexture() const override { return roadTexture_; }
    void set_roadTexture(const std::string& value) override;
    const std::string& cliffTexture() const override { return cliffTexture_; }
    void set_cliffTexture(const std::string& value) override;
    const std::string& groundTexture() const override { return groundTexture_; }
    void set_groundTexture(const std::string& value) override;
    const std::string& twoTexture() const override { return twoTexture_; }
    void set_twoTexture(const std::string& value) override;
    const std::string& bottomTexture() const override { return bottomTexture_; }
    void set_bottomTexture(const std::string& value) override;
    const std::string& skymat() const override { return skymat_; }
    void set_skymat(const std::string& value) override;
    const std::string& info() const override { return info_; }
    void set_info(const std::string& value) override;
    const std::string& sceneShowName() const override { return sceneShowName_; }
    void set_sceneShowName(const std::string& value) override;
    const engine::Color& lightColor() const override { return lightColor_; }
    void set_lightColor(const engine::Color& value) override;
    const engine::Color& skyColor() const override { return skyColor_; }
    void set_skyColor(const engine::Color& value) override;
    // Can be none: the pointer is empty until a loader or the setter gives it an item, so test it
    // before use.
    const std::shared_ptr<UnLockItemData>& unLockItem() const override { return unLockItem_; }
    void set_unLockItem(const std::shared_ptr<UnLockItemData>& value) override;

    // The fields are taken from `row`; `key` names the row and is passed on for the saved values.
    void LoadFromDict(const std::string& key, const nlohmann::ordered_json& row) override;
    void LoadFromSavedData(const std::string& key) override;

private:
    // The start values stand until a load: a map that is not unlocked, costs 0 and has a light of
    // 0.
    bool isunlock_ = false;
    int money_ = 0;
    int itemSkin_ = 0;
    float light_ = 0.0f;
    std::string sceneName_;
    std::string viewImage_;
    std::string roadTexture_;
    std::string cliffTexture_;
    std::string groundTexture_;
    std::string twoTexture_;
    std::string bottomTexture_;
    std::string skymat_;
    std::string info_;
    std::string sceneShowName_;
    engine::Color lightColor_;
    engine::Color skyColor_;
    // Shared ownership: a caller holding its own copy of the pointer keeps the item alive even
    // when the map row goes or gets another item.
    std::shared_ptr<UnLockItemData> unLockItem_;
};

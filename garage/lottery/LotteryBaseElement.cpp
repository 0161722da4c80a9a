/*
 * Turns lottery rows into prize records and shows those records in views. CheckDatas adds a record
 * for a row whose key is not in the list yet; CreateViews and FreshViews then hand records to
 * views through SetData, which may switch a record to its fallback item before it redraws. A view
 * and the list share one record object, so a weight zeroed by SetAvailable, or an item switched in
 * SetData, shows up in the list as well. Views and records are matched by index, so their order
 * must stay in step.
 */
#include "garage/lottery/LotteryBaseElement.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LotteryData.h"
#include "frame/data/UnLockItemData.h"
#include "garage/UnlockTypePanel.h"
#include "ui/images/ImageSpriteSizeSetter.h"

ENGINE_CLASS(LotteryBaseElement, engine::Behaviour, "LotteryBaseElement") {
    c.field("isAvailable", &LotteryBaseElement::isAvailable);
    c.method("FreshItem", &LotteryBaseElement::FreshItem);
    c.method("SetAvailable", &LotteryBaseElement::SetAvailable);
    c.method("SetChoose", &LotteryBaseElement::SetChoose);
    c.method("ToggleSelectFlag", &LotteryBaseElement::ToggleSelectFlag);
}

namespace {
// Gives null for a missing item or an item with no icon name; FreshItem then hides the icon
// object.
std::shared_ptr<engine::Sprite> icon_of(const std::shared_ptr<UnLockItemData>& item) {
    if (!item || item->firstPurchaseIcon().empty()) return nullptr;
    return engine::Engine::current().resources().load<engine::Sprite>(item->firstPurchaseIcon());
}
} // namespace

// --- records

void LotteryBaseElement::ViewData::SetViewData(const LotteryData& row) {
    // The row looked up by key wins over the one passed in, which serves only when the lookup
    // finds nothing.
    auto lottery = DataExtensions::TryGetCustom<LotteryData>(row.Key());
    const LotteryData& r = lottery ? *lottery : row;
    key = r.Key();
    unLockItem = r.unLockItem();
    iconSprite = icon_of(unLockItem);
    probability = r.probability();
    repeatbility = r.repeatbility();
    backupUnlockItemKey = r.backupUnlockItemKey();
}

// Changes the item alone and leaves iconSprite as it was, so a caller has to run FreshItem
// afterwards, as SetData does. The key comparison stops a second switch to the same fallback.
bool LotteryBaseElement::ViewData::CheckUseBackupUnlockItem() {
    if (unLockItem && unLockItem->Key() == backupUnlockItemKey) return false;
    auto backup = DataExtensions::TryGetCustom<UnLockItemData>(backupUnlockItemKey);
    if (!backup) return false;
    unLockItem = backup;
    return true;
}

std::string LotteryBaseElement::ViewData::ToString() const {
    return key + "," + (unLockItem ? unLockItem->info() : std::string()) + "," + info + "," +
           (iconSprite ? iconSprite->name() : std::string()) + "," + engine::text::to_text(probability);
}

void LotteryBaseElement::ViewData::CheckDatas(std::vector<std::shared_ptr<ViewData>>& list,
                                              const std::vector<std::shared_ptr<LotteryData>>& rows) {
    for (const auto& row : rows)
        if (row) CheckAndGetTargetData(list, *row);
}

// A record found under the key is returned as it stands and not filled from the row again. A
// zeroed weight or a fallback item thus survives a repeated CheckDatas with the same rows.
std::shared_ptr<LotteryBaseElement::ViewData> LotteryBaseElement::ViewData::CheckAndGetTargetData(
    std::vector<std::shared_ptr<ViewData>>& list, const LotteryData& row) {
    if (auto found = GetTargetData(list, row.Key())) return found;
    auto record = std::make_shared<ViewData>();
    record->SetViewData(row);
    list.push_back(record);
    return record;
}

std::shared_ptr<LotteryBaseElement::ViewData> LotteryBaseElement::ViewData::GetTargetData(
    const std::vector<std::shared_ptr<ViewData>>& list, const std::string& key) {
    for (const auto& record : list)
        if (record && record->key == key) return record;
    return nullptr;
}

// --- the view

void LotteryBaseElement::SetData(const std::shared_ptr<ViewData>& record) {
    // A null record becomes an empty one, because FreshItem and SetAvailable read data without a
    // null check.
    data = record ? record : std::make_shared<ViewData>();
    // The stock check comes before FreshItem, so that the name and icon drawn are those of the
    // fallback item.
    if (data->unLockItem && data->unLockItem->goodCount() == 0) data->CheckUseBackupUnlockItem();
    FreshItem();
}

void LotteryBaseElement::FreshItem() {
    if (!data->key.empty()) game_object()->set_name(data->key);
    // Loaded anew on each refresh, since the item may have changed after SetViewData stored its
    // icon.
    data->iconSprite = icon_of(data->unLockItem);
    if (iconImage) {
        iconImage->SetSprite(data->iconSprite);
        UnlockTypePanel::ToggleOjectActive(iconImage->game_object(), data->iconSprite != nullptr);
    }
    if (nameText) nameText->set_text(data->unLockItem ? data->unLockItem->info() : std::string());
    if (infoText) infoText->set_text(data->info);
}

void LotteryBaseElement::SetAvailable(bool flag) {
    isAvailable = flag;
    UnlockTypePanel::ToggleOjectActive(availableFlags, flag);
    UnlockTypePanel::ToggleOjectActive(noAvailableFlags, !flag);
    // The old weight is not kept: a later SetAvailable(true) changes the marks but leaves the
    // weight at 0.
    if (!flag) data->probability = 0;
}

void LotteryBaseElement::SetChoose(bool flag) {
    // Stored before the background check, so the state is right even for a view without a
    // background. A missing sprite leaves the present picture in place.
    choosed = flag;
    if (!itemBg) return;
    const auto& sprite = flag ? choosedSprite : unChooseSprite;
    if (sprite) itemBg->set_sprite(sprite);
}

void LotteryBaseElement::ToggleSelectFlag(bool flag) {
    for (const auto& item : selectFlagItems)
        if (item) item->set_active(flag);
}

void LotteryBaseElement::CreateViews(std::vector<engine::Ref<LotteryBaseElement>>& elements, engine::Transform* parent,
                                     LotteryBaseElement* itemTemplate,
                                     const std::vector<std::shared_ptr<ViewData>>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        // An empty slot inside the list is filled at its own index, not at the end, which keeps
        // view i on record i.
        if (i >= elements.size() || !elements[i]) {
            // Without a template no view can be made, so the remaining records stay without one.
            if (!itemTemplate) break;
            // The template may have been hidden by an earlier call; it is switched on before it is
            // copied.
            itemTemplate->game_object()->set_active(true);
            engine::GameObject* copy = engine::instantiate(*itemTemplate->game_object(), parent);
            copy->transform()->set_local_scale(itemTemplate->transform()->local_scale());
            copy->transform()->set_local_position(itemTemplate->transform()->local_position());
            auto* element = copy->get_component<LotteryBaseElement>();
            if (i < elements.size()) elements[i] = element;
            else elements.emplace_back(element);
        }
        LotteryBaseElement* element = elements[i].get();
        element->game_object()->set_active(true);
        element->SetData(records[i]);
    }
    // Spare views are hidden and kept for reuse: with 8 records and 10 views, views 8 and 9 go
    // dark.
    for (std::size_t i = records.size(); i < elements.size(); ++i)
        if (elements[i]) elements[i]->game_object()->set_active(false);
    // A template lying among the copies would look like one more prize, so it is hidden; under
    // another parent it is left alone.
    if (itemTemplate && itemTemplate->transform()->parent() == parent) itemTemplate->game_object()->set_active(false);
}

void LotteryBaseElement::FreshViews(const std::vector<engine::Ref<LotteryBaseElement>>& elements,
                                    const std::vector<std::shared_ptr<ViewData>>& records, int dataOffset) {
    const int n = static_cast<int>(records.size());
    // Returns before the modulo below, which would divide by zero.
    if (n == 0) return;
    // Brings a negative or large offset into 0..n-1. With 8 records an offset of -3 gives 5, so
    // view 0 shows record 5 and view 3 wraps round to record 0.
    const int offset = ((dataOffset % n) + n) % n;
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i]) elements[i]->SetData(records[static_cast<std::size_t>((offset + static_cast<int>(i)) % n)]);
}

// A negative specialSelectIndex applies the flag to all views. Otherwise one view follows the flag
// and the others are switched off; the index wraps, so 10 among 8 views means view 2.
void LotteryBaseElement::ToggleSelect(const std::vector<engine::Ref<LotteryBaseElement>>& elements, bool flag,
                                      int specialSelectIndex) {
    const int n = static_cast<int>(elements.size());
    for (int i = 0; i < n; ++i) {
        if (!elements[static_cast<std::size_t>(i)]) continue;
        const bool on = flag && (specialSelectIndex < 0 || i == specialSelectIndex % n);
        elements[static_cast<std::size_t>(i)]->ToggleSelectFlag(on);
    }
}

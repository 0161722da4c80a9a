#pragma once
// Lottery tests: the shipped content (for the prize rows), spinners built on a
// small canvas, and prize records made by hand with their own unlock items.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/data/UnLockItemData.h"
#include "garage/lottery/LotteryBaseControl.h"
#include "garage/lottery/LotteryBaseElement.h"
#include "tests/garage/GarageFixture.h"

namespace lottery_test {

using ViewData = LotteryBaseElement::ViewData;

class LotteryFixture : public garage_test::GarageFixture {
protected:
    // A record of the given weight and place in the forced order, paying its own unlock item.
    static std::shared_ptr<ViewData> Record(const std::string& key, float weight, int place = -1, int stock = -1) {
        auto record = std::make_shared<ViewData>();
        record->key = key;
        record->probability = weight;
        record->repeatbility = place;
        record->unLockItem = std::make_shared<UnLockItemData>(key + "_item");
        record->unLockItem->set_goodCount(stock);
        record->backupUnlockItemKey = record->unLockItem->Key();
        return record;
    }
    static std::vector<std::shared_ptr<ViewData>> Records(const std::vector<float>& weights) {
        std::vector<std::shared_ptr<ViewData>> out;
        for (std::size_t i = 0; i < weights.size(); ++i) out.push_back(Record("p" + std::to_string(i), weights[i]));
        return out;
    }
    engine::GameObject* Canvas() {
        engine::GameObject* canvas = engine::GameObject::create("Canvas");
        canvas->add_component<engine::RectTransform>();
        canvas->add_component<engine::Canvas>();
        return canvas;
    }
    // A spinner of type S on an inactive object, with an element template of type E under it.
    template <class S, class E>
    S* Spinner(engine::GameObject* parent, const char* name = "Spinner") {
        engine::GameObject* root = engine::GameObject::create(name, parent->transform());
        root->add_component<engine::RectTransform>();
        root->set_active(false);
        auto* spinner = root->add_component<S>();
        engine::GameObject* templ = engine::GameObject::create("Item", root->transform());
        templ->add_component<engine::RectTransform>();
        spinner->itemTemplate = templ->add_component<E>();
        spinner->itemsParent = root->transform();
        return spinner;
    }
    static void Won(int count) { engine::prefs().set_int("HasGetRewardIndex", count); }
};

} // namespace lottery_test

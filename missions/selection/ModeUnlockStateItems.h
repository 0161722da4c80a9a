#pragma once
// Shows, every frame, the objects that belong to the locked or the unlocked
// state of each mode of its list; an object listed for both ends up shown.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ModeSelectBaseButton;

class ModeUnlockStateItems : public engine::Behaviour {
    ENGINE_COMPONENT(ModeUnlockStateItems)
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    std::vector<engine::Ref<ModeSelectBaseButton>> modeList;
    Objects showItems, hideItems;

    void start() override { CheckShowItems(); }
    void update() override { CheckShowItems(); }
    void CheckShowItems();

    static void AddItem(Objects& showList, Objects& hideList, bool flag, const Objects& objects);
    // Removes from the first list the first occurrence of each object of the second.
    static void CullItems(Objects& all, const Objects& target);
};

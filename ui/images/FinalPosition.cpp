/*
 * Keeps a static list of enabled anchors and looks them up by kind. Enabling appends an anchor and
 * disabling takes it out, and GetFinalPosition walks the list from its newest end, passing over
 * entries whose anchor is gone.
 */
#include "ui/images/FinalPosition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(FinalPosition, engine::Behaviour, "FinalPosition") {
    c.method("AddToList", &FinalPosition::AddToList);
    c.method("RemoveFromList", &FinalPosition::RemoveFromList);
}

std::vector<engine::Ref<FinalPosition>> FinalPosition::positionList;

namespace {
engine::StaticReset reset_positions([] { FinalPosition::positionList.clear(); });
}

void FinalPosition::AddToList() {
    // An anchor already listed keeps its place, so a repeated call does not make it the newest.
    for (const auto& p : positionList)
        if (p.get() == this) return;
    positionList.emplace_back(this);
}

void FinalPosition::RemoveFromList() {
    // Entries whose anchor is gone are dropped in the same pass.
    std::erase_if(positionList, [this](const engine::Ref<FinalPosition>& p) { return !p || p.get() == this; });
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType positionType) {
    for (auto it = positionList.rbegin(); it != positionList.rend(); ++it)
        if (*it && (*it)->positionType == positionType) return it->get();
    return nullptr;
}

engine::Transform* FinalPosition::GetFWindow() {
    if (FinalPosition* anchor = GetFinalPosition(PositionType::FWindow)) return anchor->transform();
    if (engine::GameObject* object = engine::GameObject::find("FWindow")) return object->transform();
    return nullptr;
}

/*
 * Removes images whose sprite is in the except list, then those whose sprite is missing from a
 * non-empty expect list.
 */
#include "tools/authoring/SelectorImageCondition.h"

#include "engine/ui/Image.h"

ENGINE_CLASS(SelectorImageCondition, SelectorCondition, "SelectorImageCondition") {}

void SelectorImageCondition::Reset() { SetTypeName("Image"); }

void SelectorImageCondition::CullResult() {
    if (!Prepare()) return;
    // Compares pointers, so a null list entry matches images without a sprite.
    auto same = [](engine::Image* i, const std::shared_ptr<engine::Sprite>& s) { return i->sprite() == s; };
    ExceptPass<engine::Image>(exceptSprites, same);
    ExpectPass<engine::Image>(expectSprites, same);
}

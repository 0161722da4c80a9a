/*
 * Filters the selector's results by their objects' tags and then by layer masks, removing excepted
 * matches before keeping expected ones.
 */
#include "tools/authoring/SelectorTagAndLayerCondition.h"

#include "engine/core/GameObject.h"
#include "frame/MorvikMethod.h"

ENGINE_CLASS(SelectorTagAndLayerCondition, SelectorCondition, "SelectorTagAndLayerCondition") {
    c.field("exceptLayers", &SelectorTagAndLayerCondition::exceptLayers);
    c.field("expectLayers", &SelectorTagAndLayerCondition::expectLayers);
}

void SelectorTagAndLayerCondition::Reset() { SelectorCondition::Reset(); }

void SelectorTagAndLayerCondition::CullResult() {
    if (!Prepare()) return;
    auto tagged = [](engine::Component* c, const std::string& w) {
        // A partial, case-sensitive match counts: the word Play matches the tag Player, but play
        // does not.
        return c->game_object()->tag().find(w) != std::string::npos;
    };
    for (const std::string& word : exceptTags)
        if (!word.empty()) Remove<engine::Component>([&](engine::Component* c) { return tagged(c, word); });
    ExpectPass<engine::Component>(expectTags, tagged);
    if (exceptLayers != 0)
        Remove<engine::Component>(
            [this](engine::Component* c) { return MorvikMethod::IsInLayerMask(c->game_object(), exceptLayers); });
    // Zero turns this test off rather than demanding a layer from an empty mask. A layer set in
    // both masks is already gone by here, removed by the except test.
    if (expectLayers != 0)
        Remove<engine::Component>(
            [this](engine::Component* c) { return !MorvikMethod::IsInLayerMask(c->game_object(), expectLayers); });
}

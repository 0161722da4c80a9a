/*
 * Filters the selector's results by substrings of object names, first the parent's name and then
 * the object's own, folding both sides to upper case.
 */
#include "tools/authoring/SelectorNameCondition.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(SelectorNameCondition, SelectorCondition, "SelectorNameCondition") {}

namespace {
std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
bool Contains(const std::string& text, const std::string& word) { return Upper(text).find(Upper(word)) != std::string::npos; }
} // namespace

void SelectorNameCondition::Reset() { SelectorCondition::Reset(); }

void SelectorNameCondition::CullResult() {
    if (!Prepare()) return;
    if (!parentKeyWords.empty())
        Remove<engine::Component>([this](engine::Component* c) {
            engine::Transform* parent = c->transform()->parent();
            // An object at the root has no parent name to test and is kept.
            if (!parent) return false;
            const std::string& name = parent->game_object()->name();
            // With the words Wall and Door, a parent named OldWALL keeps the object, while one
            // named Floor removes it.
            return std::none_of(parentKeyWords.begin(), parentKeyWords.end(),
                                [&](const std::string& w) { return Contains(name, w); });
        });
    for (const std::string& word : selfExceptWords)
        if (!word.empty())
            Remove<engine::Component>([&](engine::Component* c) { return Contains(c->game_object()->name(), word); });
    ExpectPass<engine::Component>(selfExpectWords, [](engine::Component* c, const std::string& w) {
        return Contains(c->game_object()->name(), w);
    });
}

/*
 * Runs up to four culling passes over texts, fonts before styles, giving the except and expect
 * pass of a pair the same match test; nothing runs when Prepare() fails.
 */
#include "tools/authoring/SelectorTextCondition.h"

ENGINE_CLASS(SelectorTextCondition, SelectorCondition, "SelectorTextCondition") {}

void SelectorTextCondition::Reset() { SetTypeName("Text"); }

void SelectorTextCondition::CullResult() {
    if (!Prepare()) return;
    using engine::Text;
    // Compares pointers, so two separately created Font objects differ even with equal contents.
    auto font = [](Text* t, const std::shared_ptr<engine::Font>& f) { return t->font() == f; };
    ExceptPass<Text>(exceptFonts, font);
    ExpectPass<Text>(expectFonts, font);
    auto style = [](Text* t, Text::FontStyle s) { return t->font_style() == s; };
    ExceptPass<Text>(exceptFontsStyle, style);
    ExpectPass<Text>(expectFontsStyle, style);
}

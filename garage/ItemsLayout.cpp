/*
 * Fills a group of icons and texts for a set of unlock items, using the first layout whose icon
 * count equals the number of non-null items. GetIcons and GetTexts skip the same null entries, so
 * sprite i and text i belong to the same item. SetItemLayout ties the steps together: collect,
 * choose, hide the rest, show and fill the chosen one.
 */
#include "garage/ItemsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/data/UnLockItemData.h"
#include "garage/UnlockTypePanel.h"
#include "ui/images/ImageSpriteSizeSetter.h"

namespace {
// Tolerates null and calls set_active only when the state really changes.
void shown(engine::GameObject* go, bool flag) {
    if (go && go->active_self() != flag) go->set_active(flag);
}
} // namespace

std::vector<std::shared_ptr<engine::Sprite>> ItemsLayout::GetIcons(const std::vector<std::shared_ptr<UnLockItemData>>& items) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const auto& item : items)
        if (item) sprites.push_back(UnlockTypePanel::GetIcon(item->firstPurchaseIcon()));
    return sprites;
}

std::vector<std::string> ItemsLayout::GetTexts(const std::vector<std::shared_ptr<UnLockItemData>>& items) {
    std::vector<std::string> texts;
    for (const auto& item : items)
        if (item) texts.push_back(item->info());
    return texts;
}

ItemsLayout* ItemsLayout::SetItemLayout(std::vector<ItemsLayout>& layouts,
                                        const std::vector<std::shared_ptr<UnLockItemData>>& items) {
    if (layouts.empty()) return nullptr;
    const auto sprites = GetIcons(items);
    const auto texts = GetTexts(items);
    ItemsLayout* chosen = nullptr;
    // Three items of which one is null give two sprites, so a layout with two icons is taken.
    for (auto& layout : layouts)
        if (layout.iconImages.size() == sprites.size()) {
            chosen = &layout;
            break;
        }
    if (!chosen) {
        engine::log_error("SetItemLayout null layout : item count" + std::to_string(items.size()) + " --> icon count " +
                          std::to_string(sprites.size()) + " --> Text Count " + std::to_string(texts.size()));
        for (auto& layout : layouts) layout.ToggleLayout(false);
        return nullptr;
    }
    for (auto& layout : layouts)
        if (&layout != chosen) layout.ToggleLayout(false);
    chosen->ToggleLayout(true);
    chosen->SetIcons(sprites);
    chosen->SetTexts(texts);
    // The pointer refers to an element of the caller's vector and is valid only while that vector
    // is not resized.
    return chosen;
}

// Icon slots beyond the sprites are hidden, not left with an earlier picture. The sprite is set
// before its object is shown.
void ItemsLayout::SetIcons(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    for (std::size_t i = 0; i < iconImages.size(); ++i) {
        ImageSpriteSizeSetter* icon = iconImages[i].get();
        if (!icon) continue;
        if (i < sprites.size()) icon->SetSprite(sprites[i]);
        shown(icon->game_object(), i < sprites.size());
    }
    // Connector i joins icons i and i + 1, so three sprites show connectors 0 and 1. Writing i + 1
    // instead of size() - 1 avoids unsigned wrap-around for an empty list.
    for (std::size_t i = 0; i < itemConnectors.size(); ++i)
        shown(itemConnectors[i].get(), i + 1 < sprites.size());
}

// Texts follow the same rule as icons: slot i takes text i and surplus slots are hidden.
void ItemsLayout::SetTexts(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < itemInfoTexts.size(); ++i) {
        engine::Text* text = itemInfoTexts[i].get();
        if (!text) continue;
        if (i < texts.size()) text->set_text(texts[i]);
        shown(text->game_object(), i < texts.size());
    }
}

void ItemsLayout::ToggleLayout(bool flag) { shown(layoutRoot.get(), flag); }

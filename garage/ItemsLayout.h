#pragma once
// One layout of reward item icons (one layout per item count): its root, the
// icon images, the item texts and the connectors drawn between neighbouring
// icons. SetItemLayout picks the layout with as many icons as there are
// items, fills it and hides the others.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Sprite;
class Text;
}
class ImageSpriteSizeSetter;
class UnLockItemData;

class ItemsLayout {
public:
    engine::Ref<engine::GameObject> layoutRoot;
    std::vector<engine::Ref<ImageSpriteSizeSetter>> iconImages;
    std::vector<engine::Ref<engine::Text>> itemInfoTexts;
    std::vector<engine::Ref<engine::GameObject>> itemConnectors;

    // The layout shown for the items, or none (every layout hidden, logged).
    static ItemsLayout* SetItemLayout(std::vector<ItemsLayout>& layouts,
                                      const std::vector<std::shared_ptr<UnLockItemData>>& items);
    static std::vector<std::shared_ptr<engine::Sprite>> GetIcons(const std::vector<std::shared_ptr<UnLockItemData>>& items);
    static std::vector<std::string> GetTexts(const std::vector<std::shared_ptr<UnLockItemData>>& items);

    void SetIcons(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    void SetTexts(const std::vector<std::string>& texts);
    void ToggleLayout(bool flag);
};

#pragma once
// A button that takes every open widget off the stack into a cache kept for
// the whole run (across scene changes too), and puts them back on a later
// click. The cache lists the widgets from the bottom one to the top one; the
// back button also restores it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/widget/WidgetPushData.h"

namespace engine {
class Button;
}

class WidgetPopAndCacheButton : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetPopAndCacheButton)
public:
    static std::vector<Orvane::Widget::WidgetPushData> cacheWidgets;
    engine::Ref<engine::Button> button;

    // Restores the cache when it holds records, else caches the open widgets.
    void OnButtonClick();
    static int cacheWidgetCount() { return static_cast<int>(cacheWidgets.size()); }
    // Pops every open widget, top first, recording how to push it back.
    static void CacheWidgets();
    // Pushes the cached records back in order, then empties the cache.
    static void PushCacheWidgets();
    // Whether the cache holds records and the stack is empty; with pushCache
    // the cache is pushed back whatever the answer.
    static bool CheckPushCacheWidgets(bool pushCache = false);

    void start() override;
};

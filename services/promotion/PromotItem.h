#pragma once
// Base of the promotion display objects (house banner, interstitials, video
// cards, cards for any set of picture kinds): decides when the item may show,
// asks the manager for a ready game, fills it into its detail views and
// records an impression. Waiting items look again every 30th frame; a shown
// item picks another game every `updateBanenrTimeInterval` seconds.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "services/promotion/PromotDetailFillItem.h"
#include "services/promotion/PromotResponseBodies.h"

namespace Quenvo {

class PromotItem : public engine::Behaviour {
    ENGINE_ABSTRACT_COMPONENT(PromotItem)
public:
    bool waitToShow = true;
    engine::Ref<engine::GameObject> itemRoot;
    float updateBanenrTimeInterval = 60;
    float updateBanenrTimeLeft = 0;
    engine::Ref<PromotDetailFillItem> detailItem;
    std::vector<engine::Ref<PromotDetailFillItem>> additionDetailItems;

    virtual bool IsPromotInfoReady() { return false; }
    virtual PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) { return nullptr; }

    void CheckInfoState();
    // The close control of a shown item: hides its object.
    void CloseItem() { PromotDetailFillItem::SetActive(game_object(), false); }
    void DisplayInfo(const PromotGameRef& info);
    static void DisplayInfo(PromotDetailFillItem* view, const PromotGameRef& info);

    // The live item, else a copy of the object template named `templateName`
    // kept across scene loads; its object is activated. None without template.
    template <class T>
    static T* CheckAndCreate(engine::Ref<T>& item, const std::string& templateName) {
        if (!item) {
            engine::GameObject* t = engine::Engine::current().resources().load_template(templateName);
            if (!t) {
                engine::log_error(templateName + " cannot be created: its template is missing");
                return nullptr;
            }
            engine::GameObject* go = engine::instantiate(*t);
            go->set_name(templateName);
            engine::dont_destroy_on_load(go);
            item = go->get_component<T>();
            if (!item) return nullptr;
        }
        if (!item->game_object()->active_self()) item->game_object()->set_active(true);
        return item.get();
    }
    template <class T>
    static T* Display(engine::Ref<T>& item, const std::string& templateName) {
        T* shown = CheckAndCreate(item, templateName);
        if (shown) shown->CheckInfoState();
        return shown;
    }
    template <class T>
    static void Hide(const engine::Ref<T>& item) {
        if (item) PromotDetailFillItem::SetActive(item->game_object(), false);
    }
    template <class T>
    static void Destroy(engine::Ref<T>& item) {
        if (item) engine::destroy(item->game_object());
        item = nullptr;
    }

    void update() override;

protected:
    PromotItem() = default;
    PromotItem(const PromotItem&) = default;
};

} // namespace Quenvo

#pragma once
// One game's view inside a promotion item or a scroll-list row: name, rating,
// install count, price, download buttons, per-platform marks, pictures and a
// video, kept in step with their downloads. It reports impressions and clicks
// through the manager. Also home of the null-safe, change-only switches the
// whole promotion library uses.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/promotion/PromotResourceInfoLoader.h"
#include "services/promotion/PromotResponseBodies.h"
#include "services/promotion/PromotTypes.h"

namespace Quenvo {

class PromotDetailFillItem;
// Raised by a view with itself when a bound control is clicked.
using PromotClickEvent = engine::Event<PromotDetailFillItem*>;
// Raised with the video file path ("" while there is none).
using VideoStateChangeEvent = engine::Event<const std::string&>;

class PromotDetailFillItem : public engine::Behaviour {
    ENGINE_COMPONENT(PromotDetailFillItem)
public:
    struct PromotPlatformTypeFlags {
        PromotPlatformType platformType = PromotPlatformType::Unknown;
        std::vector<engine::Ref<engine::GameObject>> platformFlags;
    };
    struct DetailResourceInfo {
        PromotResourceType resourceType = PromotResourceType::Icon;
        PromotLoaderRef infoLoader;
        virtual ~DetailResourceInfo() = default;
        virtual bool CheckInfo();
    };
    struct ImageInfo : DetailResourceInfo {
        engine::Ref<engine::Image> image;
        bool CheckInfo() override;
    };
    struct VideoInfo : DetailResourceInfo {
        std::string preVideo, nowVideo;
        VideoStateChangeEvent stateChangeEvent;
        bool hasInited = false;
        bool CheckInfo() override;
        void RaiseStateChange();
    };

    PromotClickEvent onClickEvent;
    std::vector<PromotPlatformTypeFlags> platformFlags;
    std::vector<engine::Ref<engine::GameObject>> randomShowItems;
    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;
    engine::Ref<engine::Image> rating_value;
    engine::Ref<engine::Text> gameName, rating_ValueText, rating_Count, install, price;
    std::vector<engine::Ref<engine::GameObject>> payforDownLoadButtons, freeDownLoadButtons;
    std::vector<std::string> resource_ids;
    PromotGameRef gameInfo;

    void FillInfo(const PromotGameRef& info);
    void ReFillInfo() { FillInfo(gameInfo); }
    void CheckInfos();
    void UpdateResourceIds();
    void SendDisplayedPromotEvent(bool checkSendCondition);
    void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }
    void SendClickPromotEvent();
    void OpenPromotItem();
    void InvokeClickEvent() { onClickEvent.invoke(this); }

    static void SetActive(engine::GameObject* item, bool flag);
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);
    template <class T>
    static void SetActive(T* component, bool flag) {
        if (component) SetActive(component->game_object(), flag);
    }
    template <class T>
    static void SetEnable(T* behaviour, bool flag) {
        if (behaviour && behaviour->enabled() != flag) behaviour->set_enabled(flag);
    }
    template <class T>
    static void SetEnable(const std::vector<engine::Ref<T>>& behaviours, bool flag) {
        for (const auto& b : behaviours) SetEnable(b.get(), flag);
    }
    template <class T>
    static T GetRandomButton(const std::vector<T>& list) {
        if (list.empty()) return T{};
        const int n = static_cast<int>(list.size());
        return list[static_cast<std::size_t>(RandomIndex(n))];
    }

    // r mod n for r drawn uniformly from 0 to n * 100 - 1.
    static int RandomIndex(int n);

    void update() override { CheckInfos(); }
};

} // namespace Quenvo

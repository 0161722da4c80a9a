#pragma once
// A list of promoted games as rows inside the engine's scroll view: one
// detail view per game made from a row template (rows are pooled: made when
// the list grows, hidden when spare, never destroyed), laid out by the
// content's layout group. The list sizes its content to the rows, switches
// its status markers, scrolls by tween and records an impression per row.
// Two kinds take their games from the manager: the promoted list, and the
// paged list of other games loaded page by page.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "services/promotion/GetGameInfoRequest.h"
#include "services/promotion/PromotDetailFillItem.h"

namespace Quenvo {

class PromotScrollList : public engine::Behaviour {
    ENGINE_COMPONENT(PromotScrollList)
public:
    enum class ScrollbarValueType { ZeroToOne = 0, OneToZero = 1 };

    engine::Ref<engine::ScrollRect> scrollRect;
    ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
    engine::Ref<engine::RectTransform> itemParent;
    engine::Ref<engine::LayoutGroup> layoutGroup;
    engine::Ref<PromotDetailFillItem> itemTemplate;
    int maxCountLimit = -1;
    bool showDebugLog = false;
    bool limitMinShowAreaSize = false;
    engine::Ref<engine::LayoutElement> layoutElementPreset;
    PromotGameList infos;
    std::vector<engine::Ref<PromotDetailFillItem>> items;
    std::vector<engine::Ref<engine::GameObject>> emptyItemFlags, hasItemsFlags, loadingMoreContentFlags;
    bool hasLoadAllContent = false;
    std::vector<engine::Ref<engine::GameObject>> dragToLoadMoreContentFlags, hasLoadAllContentFlags;
    std::vector<engine::Ref<engine::LayoutElement>> additionElements;
    std::shared_ptr<GetGameInfoRequest> request;

    PromotScrollList();
    virtual void Init();
    virtual void LoadNextPage() { UpdateScrollSizeState(); }
    void SetInfos(const PromotGameList* list);
    void AddInfos(const PromotGameList* list);
    void FillInfos(int startIndex, int endIndex);
    void UpdateScrollSizeState();
    void CaculateScrollContentSize();
    void ScrollToStart();
    void ScrollToEnd();
    void ScrollToPosition(float value);
    void ScrollPageOffset(int pageStep);
    engine::Scrollbar* scrollbar() const;
    bool requestRunning() const { return request && request->InRequesting(); }
    int activeRowCount() const;

    static float GetMinLayoutSize(int count, float elementSize, float elementSpace, float layoutPadding) {
        return count * elementSize + (count - 1) * elementSpace + layoutPadding;
    }
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);

    void start() override { Init(); }

protected:
    void MakeItems(int count);
    void ReportShown(int start);
    engine::tween::Tween scrollTween_;
};

class PromotScrollList_PromotGames : public PromotScrollList {
    ENGINE_COMPONENT(PromotScrollList_PromotGames)
public:
    void Init() override;
};

class PromotScrollList_UnPromotGames : public PromotScrollList {
    ENGINE_COMPONENT(PromotScrollList_UnPromotGames)
public:
    void Init() override;
    void LoadNextPage() override;
};

} // namespace Quenvo

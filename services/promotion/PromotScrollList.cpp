/*
 * Shows a list of games as pooled rows in a scroll view and keeps content size, status markers and
 * scroll position in step with them. The manager's reply arrives in a callback and goes through
 * SetInfos or AddInfos, which extend infos, fill the new rows, report them and then refresh
 * markers and size. Row i shows infos[i], so both vectors must keep the same order. The base class
 * only draws what it holds; the two derived lists start the requests, and one of them also asks
 * for further pages.
 */
#include "services/promotion/PromotScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/promotion/PromotDebug.h"
#include "services/promotion/QuenvoManagers.h"

namespace Quenvo {

ENGINE_CLASS(PromotScrollList, engine::Behaviour, "PromotScrollList") {
    c.field("maxCountLimit", &PromotScrollList::maxCountLimit);
    c.field("hasLoadAllContent", &PromotScrollList::hasLoadAllContent);
    // LoadNextPage is virtual, so this base class pointer still reaches the override of a derived
    // list.
    c.method("LoadNextPage", &PromotScrollList::LoadNextPage);
    c.method("ScrollToStart", &PromotScrollList::ScrollToStart);
    c.method("ScrollToEnd", &PromotScrollList::ScrollToEnd);
    c.method("CaculateScrollContentSize", &PromotScrollList::CaculateScrollContentSize);
}
ENGINE_CLASS(PromotScrollList_PromotGames, PromotScrollList, "PromotScrollList_PromotGames") {}
ENGINE_CLASS(PromotScrollList_UnPromotGames, PromotScrollList, "PromotScrollList_UnPromotGames") {}

// The list starts with a request in state None, so the pointer is set before the first Init.
// requestRunning still tests for null, because later values come straight from the manager.
PromotScrollList::PromotScrollList() : request(std::make_shared<GetGameInfoRequest>()) {
    request->state = PromotResourceInfoLoaderState::None;
}

using engine::GameObject;
using engine::RectTransform;

// Tells how many elements fit along one axis. The last element needs no space after it, so one
// space is added to the room before dividing: for 500 of layout, 100 per element, 10 between and
// 20 of padding, (500 - 20 + 10) / 110 is 4.45, giving 4. The result can be negative when the
// padding exceeds the room, so callers test for more than 0.
int PromotScrollList::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
    const float step = elementSize + elementSpace;
    if (step <= 0) return 0;
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step));
}

void PromotScrollList::MakeItems(int count) {
    // Rows destroyed elsewhere go first, so that the size counts live rows only and the loop at
    // the end can dereference each one.
    std::erase_if(items, [](const engine::Ref<PromotDetailFillItem>& r) { return !r; });
    if (!itemTemplate) return;
    GameObject* t = itemTemplate->game_object();
    if (static_cast<int>(items.size()) < count) {
        if (!t->active_self()) t->set_active(true);
        while (static_cast<int>(items.size()) < count) {
            GameObject* copy = engine::instantiate(*t, itemParent ? static_cast<engine::Transform*>(itemParent.get())
                                                                  : t->transform()->parent());
            items.emplace_back(copy->get_component<PromotDetailFillItem>());
        }
    }
    // A template standing in the scene under a parent is hidden so that it doesn't appear as an
    // extra row; one without a parent keeps its state.
    if (t->transform()->parent() && t->active_self()) t->set_active(false);
    // Spare rows are hidden for later use: with five rows and a count of 3, rows 0 to 2 are shown
    // and rows 3 and 4 are switched off.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        PromotDetailFillItem::SetActive(items[i]->game_object(), i < count);
}

// Counts rows switched on themselves, whatever the state of their parents, so the markers stay
// right while the whole list is hidden. Spare pooled rows don't count.
int PromotScrollList::activeRowCount() const {
    int n = 0;
    for (const auto& r : items)
        if (r && r->game_object()->active_self()) ++n;
    return n;
}

// Fills rows startIndex to endIndex, both included; a negative endIndex means up to the last game.
// The pool is sized for all games, not just the range, so rows outside the range stay visible with
// what they already show.
void PromotScrollList::FillInfos(int startIndex, int endIndex) {
    const int count = static_cast<int>(infos.size());
    MakeItems(count);
    // The pool can be smaller than infos when there is no template to copy, hence the second
    // bound.
    auto in_range = [&](int i) { return i < count && i < static_cast<int>(items.size()) && (endIndex < 0 || i <= endIndex); };
    for (int i = std::max(0, startIndex); in_range(i); ++i) {
        PromotDetailFillItem* row = items[i].get();
        engine::Transform* tr = row->game_object()->transform();
        if (itemParent && tr->parent() != itemParent.get()) tr->set_parent(itemParent.get(), false);
        if (itemTemplate) tr->set_local_scale(itemTemplate->game_object()->transform()->local_scale());
        row->FillInfo(infos[i]);
    }
    // Events go out in a separate pass, after the whole range is filled, because each one says
    // whether its row is the last. Filling rows 3 and 4 sends false, then true. With nothing in
    // range last stays -1 and no event is sent.
    int last = -1;
    for (int i = std::max(0, startIndex); in_range(i); ++i) last = i;
    for (int i = std::max(0, startIndex); i <= last; ++i) items[i]->SendDisplayedPromotEvent(i == last);
}

void PromotScrollList::Init() {
    FillInfos(0, -1);
    UpdateScrollSizeState();
}

// Clearing first makes AddInfos start at index 0, so maxCountLimit is measured against the new
// list alone.
void PromotScrollList::SetInfos(const PromotGameList* list) {
    infos.clear();
    AddInfos(list);
}

void PromotScrollList::AddInfos(const PromotGameList* list) {
    // A null or empty reply is taken as the end of the supply, which stops LoadNextPage from
    // asking again.
    if (!list || list->empty()) {
        hasLoadAllContent = true;
    } else {
        const int start = static_cast<int>(infos.size());
        std::size_t take = list->size();
        // With a limit of 10, 8 games held and 5 arriving, 2 are taken and the list counts as
        // complete. Reaching the limit exactly doesn't set the flag; the next non-empty page then
        // adds nothing and sets it. The max guards the cast, since a negative number would become
        // a huge size. A limit of 0 or less means no limit.
        if (maxCountLimit > 0 && start + static_cast<int>(list->size()) > maxCountLimit) {
            take = static_cast<std::size_t>(std::max(0, maxCountLimit - start));
            hasLoadAllContent = true;
        }
        infos.insert(infos.end(), list->begin(), list->begin() + static_cast<std::ptrdiff_t>(take));
        // Starting at the first new index keeps earlier rows from sending their display event a
        // second time.
        FillInfos(start, -1);
        ReportShown(start);
    }
    UpdateScrollSizeState();
}

// The games a fill shows, as one report line ("promotion list Games: A, B").
void PromotScrollList::ReportShown(int start) {
    std::string names;
    for (std::size_t i = static_cast<std::size_t>(start); i < infos.size(); ++i)
        if (infos[i]) names += (names.empty() ? "" : ", ") + infos[i]->name;
    engine::report_event("promotion list " + game_object()->name() + ": " + names);
}

// The loading and drag markers exclude each other through `running`, and both need at least one
// row and more content to come. The all-loaded marker ignores the row count, so an empty, finished
// list shows it together with the empty marker. Sizing comes last because additionElements count
// only while active, and switching a marker may change that.
void PromotScrollList::UpdateScrollSizeState() {
    const int n = activeRowCount();
    const bool running = requestRunning();
    PromotDetailFillItem::SetActive(emptyItemFlags, n == 0);
    PromotDetailFillItem::SetActive(hasItemsFlags, n > 0);
    PromotDetailFillItem::SetActive(loadingMoreContentFlags, n > 0 && running && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(dragToLoadMoreContentFlags, n > 0 && !running && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(hasLoadAllContentFlags, hasLoadAllContent);
    CaculateScrollContentSize();
}

void PromotScrollList::CaculateScrollContentSize() {
    // The preset is looked up once and kept; its minimum width and height stand for the size of
    // every row.
    if (!layoutElementPreset && itemTemplate)
        layoutElementPreset = itemTemplate->game_object()->get_component<engine::LayoutElement>();
    if (!scrollRect || !layoutGroup || !layoutElementPreset || !scrollRect->content()) return;
    auto* viewRect = scrollRect->game_object()->get_component<RectTransform>();
    const engine::Vector2 view = viewRect ? viewRect->rect().size() : engine::Vector2(0, 0);
    const int n = static_cast<int>(infos.size());
    const float w = layoutElementPreset->min_width(), h = layoutElementPreset->min_height();
    // Adds up the room of extra elements such as headers along the scroll axis. Inactive ones take
    // none, and a null entry is logged by its index and skipped.
    auto addition = [&](bool horizontal) {
        float sum = 0;
        for (std::size_t i = 0; i < additionElements.size(); ++i) {
            const auto& e = additionElements[i];
            if (!e) {
                PromotDebug::LogError(game_object()->name() + " additionElements[" + std::to_string(i) + "] is null!");
                continue;
            }
            if (!e->game_object()->active_in_hierarchy()) continue;
            if (auto* r = e->game_object()->get_component<RectTransform>()) sum += horizontal ? r->rect().width : r->rect().height;
        }
        return sum;
    };
    const engine::RectOffset& pad = layoutGroup->padding();
    bool horizontal = false;
    float size = 0;
    if (auto* hg = dynamic_cast<engine::HorizontalLayoutGroup*>(layoutGroup.get())) {
        horizontal = true;
        // Three games 100 wide with spacing 10 and padding 20 need 3 * 100 + 2 * 10 + 20 = 340,
        // plus the extra elements.
        size = GetMinLayoutSize(n, w, hg->spacing(), static_cast<float>(pad.horizontal())) + addition(true);
    } else if (auto* vg = dynamic_cast<engine::VerticalLayoutGroup*>(layoutGroup.get())) {
        size = GetMinLayoutSize(n, h, vg->spacing(), static_cast<float>(pad.vertical())) + addition(false);
    } else if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup.get())) {
        // A grid grows along one axis only, so exactly one scroll direction must be on; otherwise
        // the content is left as it is.
        if (scrollRect->horizontal() == scrollRect->vertical()) return;
        grid->set_cell_size({w, h});
        const engine::Vector2 parent = itemParent ? itemParent->rect().size() : engine::Vector2(0, 0);
        if (scrollRect->horizontal()) {
            horizontal = true;
            const int rows = GetMaxElementCount(parent.y, h, grid->spacing().y, static_cast<float>(pad.vertical()));
            // Rows are what fits in the parent's height; columns are then rounded up, so 7 games
            // in 3 rows take (7 + 2) / 3 = 3 columns. The vertical case below mirrors this with
            // the axes swapped.
            const int columns = rows > 0 ? (n + rows - 1) / rows : 0;
            size = w * columns + grid->spacing().x * (columns - 1) + pad.horizontal() + addition(true);
        } else {
            const int columns = GetMaxElementCount(parent.x, w, grid->spacing().x, static_cast<float>(pad.horizontal()));
            const int rows = columns > 0 ? (n + columns - 1) / columns : 0;
            size = h * rows + grid->spacing().y * (rows - 1) + pad.vertical() + addition(false);
        }
    } else {
        return;
    }
    // Keeps the content at least as long as the view along the scroll axis. Without a view
    // rectangle the minimum is 0.
    if (limitMinShowAreaSize) size = std::max(size, horizontal ? view.x : view.y);
    if (showDebugLog) PromotDebug::Log(game_object()->name() + " content size " + std::to_string(size));
    RectTransform* content = scrollRect->content();
    content->set_size_with_current_anchors(horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                           size);
    // A separate itemParent is stretched to follow its own parent. When it is the content itself
    // this must be skipped, as the new anchors and offsets would undo the size just set.
    if (itemParent && itemParent.get() != content) {
        itemParent->set_anchors({0, 0}, {1, 1});
        itemParent->set_pivot({0.5f, 0.5f});
        itemParent->set_offset_min({0, 0});
        itemParent->set_offset_max({1, 1});
    }
}

// When both directions are on, the vertical bar is used. Callers must expect null.
engine::Scrollbar* PromotScrollList::scrollbar() const {
    if (!scrollRect) return nullptr;
    return scrollRect->vertical() ? scrollRect->vertical_scrollbar() : scrollRect->horizontal_scrollbar();
}

void PromotScrollList::ScrollToPosition(float value) {
    engine::Scrollbar* bar = scrollbar();
    if (!bar) return;
    engine::Ref<engine::Scrollbar> keep(bar);
    // Ends the previous scroll first, so that two tweens never write to the same bar. The
    // callbacks hold a Ref and test it, since the bar may be destroyed before the tween ends.
    scrollTween_.kill();
    scrollTween_ = engine::tween::to<float>([keep] { return keep ? keep->value() : 0.0f; },
                                            [keep](float v) {
                                                if (keep) keep->set_value(v);
                                            },
                                            value, 0.5f)
                       .set_target(bar)
                       .set_update(true);
}

// A OneToZero bar stands at 1 at the start of the list and at 0 at its end, so both targets swap
// with the bar's type.
void PromotScrollList::ScrollToStart() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1.0f : 0.0f); }
void PromotScrollList::ScrollToEnd() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0.0f : 1.0f); }

void PromotScrollList::ScrollPageOffset(int pageStep) {
    engine::Scrollbar* bar = scrollbar();
    if (!bar) return;
    const float s = bar->size();
    if (s >= 1) return;  // the whole content is in view
    // The bar's size s is the visible share of the content, while its value 0 to 1 spans only the
    // hidden share 1 - s. At s = 0.25 one page is 0.25 / 0.75, a third of the range, so three
    // steps cross the whole list. A OneToZero bar moves the other way, hence the sign change; the
    // clamp stops at either end.
    float step = s / (1 - s) * static_cast<float>(pageStep);
    if (scrollbarValueType == ScrollbarValueType::OneToZero) step = -step;
    ScrollToPosition(std::clamp(bar->value() + step, 0.0f, 1.0f));
}

void PromotScrollList_PromotGames::Init() {
    // Games already held are drawn before the request starts, so the list needn't stay blank until
    // the reply comes.
    PromotScrollList::Init();
    if (requestRunning()) {
        PromotDebug::Log("In Requesting", game_object());
        return;
    }
    QuenvoManagers* m = QuenvoManagers::Instance();
    if (!m) return;
    // The callback holds a Ref instead of `this`, because the list may be destroyed before the
    // reply arrives. SetInfos replaces the games, so running Init again doesn't double them.
    engine::Ref<PromotScrollList_PromotGames> self(this);
    request = m->GetPromotGameInfos(game_object(), [self](const PromotGameList* list) {
        if (self) self->SetInfos(list);
    });
}

void PromotScrollList_UnPromotGames::Init() {
    PromotScrollList::Init();
    if (requestRunning()) {
        PromotDebug::Log("In Requesting", game_object());
        return;
    }
    // The reply is appended, so the old games must go before the first page is asked for at offset
    // 0. This stands after the running check, so that a page still on its way keeps the list it
    // belongs to.
    infos.clear();
    QuenvoManagers* m = QuenvoManagers::Instance();
    if (!m) return;
    engine::Ref<PromotScrollList_UnPromotGames> self(this);
    request = m->GetUnPromotGameInfos(game_object(), [self](const PromotGameList* list) {
        if (self) self->AddInfos(list);
    }, 0);
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
    if (!hasLoadAllContent) {
        if (requestRunning()) {
            PromotDebug::Log("In Requesting", game_object());
        } else if (QuenvoManagers* m = QuenvoManagers::Instance()) {
            engine::Ref<PromotScrollList_UnPromotGames> self(this);
            request = m->GetUnPromotGameInfos(game_object(), [self](const PromotGameList* list) {
                if (self) self->AddInfos(list);
            }, static_cast<int>(infos.size()));
        }
    }
    // Runs after the request has been stored, so the loading marker reflects the page just asked
    // for; it also runs when nothing was requested.
    UpdateScrollSizeState();
}

} // namespace Quenvo

/*
 * Shows a list of any length with a fixed ring of page objects that are moved and refilled as the
 * strip slides. Index i sits at strip position -i * pageDistance(); indexes may run below 0 or
 * past the end and are folded into the list when data is fetched. Load sets the list and builds
 * the pages, so it comes before any paging. After that update moves the strip towards
 * targetPagePosition, shifts pages round the ring, refills them and reads pictures around the one
 * shown.
 */
#include "tools/screenshots/MobileScreenshotScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/screenshots/MobileScreenshotElement.h"
#include "tools/screenshots/MobileScreenshotManager.h"

namespace MobileScreenshot {

ENGINE_CLASS(MobileScreenshotScrollView, engine::Behaviour, "MobileScreenshot.MobileScreenshotScrollView") {
    c.method("PageStep", static_cast<void (MobileScreenshotScrollView::*)(int)>(&MobileScreenshotScrollView::PageStep));
    c.method("OnBeginDrag", &MobileScreenshotScrollView::OnBeginDrag);
    c.method("OnDrag", &MobileScreenshotScrollView::OnDrag);
    c.method("OnEndDrag", &MobileScreenshotScrollView::OnEndDrag);
    c.field("preLoadCountInSidee", &MobileScreenshotScrollView::preLoadCountInSidee);
    c.field("preLoadDataLimit", &MobileScreenshotScrollView::preLoadDataLimit);
    c.field("loop", &MobileScreenshotScrollView::loop);
    c.field("pageMoveDuration", &MobileScreenshotScrollView::pageMoveDuration);
}

namespace {
// Width for zero-padded numbers: 0 to 9 give 1, 10 to 99 give 2, and a negative number counts as
// 0.
int Digits(int n) { return static_cast<int>(std::to_string(std::max(0, n)).size()); }
} // namespace

float MobileScreenshotScrollView::pageDistance() const {
    float width = elementTemplate ? elementTemplate->Width() : 0.0f;
    return width + pagesOffset;
}

int MobileScreenshotScrollView::RepeatIndex(int index, int count) {
    if (count == 0) return 0;
    // The remainder keeps the sign of index, so -1 % 5 is -1 and gets 5 added: index -1 of 5 is 4,
    // the last one.
    int r = index % count;
    return r < 0 ? r + count : r;
}

MobileScreenshotElement* MobileScreenshotScrollView::Element(int index) const {
    if (screenshotElementList.empty()) return nullptr;
    // Page objects repeat with the ring size: with 5 pages, indexes 1 and 6 share one object.
    return screenshotElementList[RepeatIndex(index, static_cast<int>(screenshotElementList.size()))].get();
}

ScreenshotData::Ptr MobileScreenshotScrollView::Data(int index) const {
    if (dataList.empty()) return ScreenshotData::Empty();
    return dataList[RepeatIndex(index, static_cast<int>(dataList.size()))];
}

int MobileScreenshotScrollView::DataIndex(const MobileScreenshotElement* page) const {
    if (!page) return -1;
    // Searches from the end, so among equal records the last index is returned.
    for (int i = static_cast<int>(dataList.size()) - 1; i >= 0; --i)
        if (ScreenshotData::Equals(dataList[i], page->data)) return i;
    return -1;
}

float MobileScreenshotScrollView::PagePosition() const {
    return pageRoot ? pageRoot->local_position().x : 0.0f;
}

void MobileScreenshotScrollView::SetPagePosition(float x) {
    if (!pageRoot) return;
    pageLocalPositionVector = pageRoot->local_position();
    pageLocalPositionVector.x = x;
    pageRoot->set_local_position(pageLocalPositionVector);
}

void MobileScreenshotScrollView::SetCurrentDataIndex(int index) {
    // Has to run first, as it computes the targetPagePosition that the strip then jumps to.
    SetTargetDataIndex(index);
    _currentDataIndex = index;
    SetPagePosition(targetPagePosition);
}

void MobileScreenshotScrollView::SetTargetDataIndex(int index) {
    // The strip moves left as the index grows: with a page distance of 800, index 3 is at -2400.
    targetPagePosition = -static_cast<float>(index) * pageDistance();
    _targetDataIndex = index;
    // The speed makes a slide last pageMoveDuration seconds whatever its length: 1600 units in 0.4
    // seconds give 4000 a second.
    pageMoveSpeed = std::abs(targetPagePosition - PagePosition()) / pageMoveDuration;
}

int MobileScreenshotScrollView::CaculatePageIndex(float position) const {
    const float d = pageDistance();
    if (d == 0) return 0;
    // With a distance of 800, position -1200 gives 1.5 and page 1, while -1300 gives 1.625 and
    // page 2.
    const double x = -static_cast<double>(position) / d;
    // To the nearest whole number, an exact half going towards zero.
    return static_cast<int>(x > 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5));
}

void MobileScreenshotScrollView::Init() {
    // -1 means no limit. Otherwise the pages must fit the limit, and the limit is made odd, a
    // centre with equal sides: limit 4 with 3 pages a side gives (4 - 1) / 2 = 1 a side and limit
    // 5. An odd limit stays as it is, so repeated calls from Load do not make it grow.
    if (preLoadDataLimit != -1) {
        if (2 * preLoadCountInSidee + 1 > preLoadDataLimit) preLoadCountInSidee = (preLoadDataLimit - 1) / 2;
        preLoadDataLimit = preLoadDataLimit / 2 * 2 + 1;
    }
    if (!screenshotElementList.empty() || !elementTemplate) return;
    engine::GameObject* templ = elementTemplate->game_object();
    templ->set_active(false);
    const int count = 2 * preLoadCountInSidee + 1;
    const float d = pageDistance();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy =
            engine::instantiate(*templ, templ->transform()->position(), templ->transform()->rotation());
        copy->set_active(true);
        copy->transform()->set_parent(templ->transform()->parent(), true);
        // Local values are set after the parent, since they are relative to it. Page i starts at
        // slot i, which is what lets Element find it by remainder.
        copy->transform()->set_local_position({static_cast<float>(i) * d, 0, 0});
        copy->transform()->set_local_rotation(templ->transform()->local_rotation());
        copy->transform()->set_local_scale(templ->transform()->local_scale());
        auto* page = copy->get_component<MobileScreenshotElement>();
        // A copy without the component still takes its place as a null entry, so loops over the
        // pages have to test for null.
        screenshotElementList.emplace_back(page);
        char name[32];
        std::snprintf(name, sizeof name, "Element_%0*d", Digits(count), i);
        copy->set_name(name);
        if (page) {
            page->emptyColor = elementEmptyColor;
            page->scrollView = this;
            if (!page->manager) page->manager = manager;
        }
    }
}

void MobileScreenshotScrollView::Load(const std::vector<ScreenshotData::Ptr>& list, int showIndex) {
    dataList = list;
    Init();
    const bool several = dataList.size() > 1;
    for (auto* b : {leftButton.get(), rightButton.get()}) {
        if (!b) continue;
        b->set_interactable(several);
        b->game_object()->set_active(several);
    }
    if (emptyListTip) emptyListTip->set_active(dataList.empty());
    // A negative index leaves the strip where it is; its position is folded into the new list
    // further down.
    if (showIndex >= 0) {
        SetTargetDataIndex(showIndex);
        _currentDataIndex = showIndex;
        SetPagePosition(targetPagePosition);
    }
    for (auto& page : screenshotElementList)
        if (page) {
            page->data = nullptr;
            page->Clear();
        }
    // The pictures read for the list before are disposed unless the new window
    // holds them; a file that could not be read is tried again.
    windowCentre_ = -1;
    std::vector<std::pair<ScreenshotData::Ptr, int>> before;
    // The swap empties read_ for the new window, while before still knows which pictures may need
    // disposing.
    before.swap(read_);
    for (auto& [record, index] : before)
        if (record && record->unreadable) record->Dispose();
    const int i = CaculatePageIndex(PagePosition());
    _currentDataIndex = i;
    const int count = static_cast<int>(dataList.size());
    // Folds the strip's index into the new list: index 7 in a list of 5 becomes 2. An empty list
    // gives 0.
    ShowPageElement(std::clamp(RepeatIndex(i, count), 0, std::max(0, count - 1)), true);
    FreshElementDatas(CaculatePageIndex(PagePosition()));
    // Has to follow the refill above, since only then does read_ show which of the earlier records
    // are in use again.
    for (auto& entry : before) {
        const auto& record = entry.first;
        if (record && std::none_of(read_.begin(), read_.end(), [&](const auto& r) { return r.first == record; }))
            record->Dispose();
    }
}

int MobileScreenshotScrollView::WindowHalfWidth() const {
    const int own = std::max(0, preLoadCountInSidee) + kAheadPages;
    // A limit counts the centre and both sides, so 11 gives 5 a side, but never fewer than the
    // pages themselves need.
    return preLoadDataLimit != -1 ? std::max((preLoadDataLimit - 1) / 2, std::max(0, preLoadCountInSidee)) : own;
}

void MobileScreenshotScrollView::LoadWindowSprites(int shown) {
    const int n = static_cast<int>(dataList.size());
    // windowCentre_ holds the index whose window was read completely, so the calls made each frame
    // return here until another page is shown.
    if (n == 0 || shown == windowCentre_) return;
    const int a = WindowHalfWidth();
    auto within = [&](int index) {
        // Distance is measured both ways round the list: with 10 shots and index 0 shown, index 9
        // is 9 away directly but 10 - 9 = 1 away round the end.
        const int dist = std::abs(index - shown);
        return dist <= a || n - dist <= a;
    };
    for (auto it = read_.begin(); it != read_.end();) {
        if (!within(it->second)) {
            if (it->first) it->first->Dispose();
            it = read_.erase(it);
        } else {
            ++it;
        }
    }
    // Nearest first; the pages' own shots at once, one shot ahead of them a
    // frame, so the panel opens and pages without waiting for the shots ahead.
    const engine::Vector2 size = elementTemplate ? elementTemplate->Size() : engine::Vector2{0, 0};
    // Past half way the two sides meet, so 10 shots need at most 5 steps. An index reached from
    // both sides is skipped by the read_ test below.
    const int reach = std::min(a, (n - 1) / 2 + 1);
    int aheadRead = 0;
    bool complete = true;
    for (int d = 0; d <= reach; ++d) {
        for (int k : {d, -d}) {
            if (d == 0 && k < 0) continue;
            const int index = RepeatIndex(shown + k, n);
            const ScreenshotData::Ptr& record = dataList[index];
            if (!record || std::any_of(read_.begin(), read_.end(), [&](const auto& r) { return r.second == index; }))
                continue;
            const bool ahead = d > preLoadCountInSidee;
            // A record that already has its texture does not use up the one shot ahead allowed per
            // call.
            if (ahead && !record->tex) {
                if (aheadRead == 1) {
                    complete = false;
                    continue;
                }
                ++aheadRead;
            }
            record->Load(manager.get(), size);
            read_.emplace_back(record, index);
        }
    }
    // An incomplete window leaves -1, which matches no shown index, so the next call carries on
    // with another shot.
    windowCentre_ = complete ? shown : -1;
}

void MobileScreenshotScrollView::ShowPageElement(int t, bool withoutTween) {
    const int count = static_cast<int>(dataList.size());
    const float d = pageDistance();
    // Keeps positions small during endless paging, where a float would lose precision. Strip and
    // target shift by whole list lengths, so the same shot stays on show: with 5 shots and a clamp
    // count of 2, index 11 becomes 1 and both positions move by 10 pages.
    if (count > 1 && std::abs(t) > count * loopClampCount) {
        const int s = t < 0 ? -1 : 1;
        const float shift = d * static_cast<float>(count * loopClampCount * s);
        targetPagePosition += shift;
        SetPagePosition(PagePosition() + shift);
        t -= count * loopClampCount * s;
    }
    if (!loop && count > 1) {
        if (leftButton) leftButton->set_interactable(t != 0);
        if (rightButton) rightButton->set_interactable(t < count - 1);
    }
    SetTargetDataIndex(t);
    if (withoutTween) {
        _currentDataIndex = t;
        SetPagePosition(targetPagePosition);
    }
    pageMoveSpeed = std::abs(targetPagePosition - PagePosition()) / pageMoveDuration;
    _targetDataIndex = CaculatePageIndex(targetPagePosition);
    FreshIndexTextInfo(_targetDataIndex);
}

void MobileScreenshotScrollView::PageStep(int step, bool withoutTween) {
    // Counts from the target rather than from where the strip is, so two quick presses during a
    // slide move two pages.
    ShowPageElement(CaculatePageIndex(targetPagePosition) + step, withoutTween);
}

void MobileScreenshotScrollView::OnBeginDrag() {
    onDraging = true;
    // A slide in progress is given up: the page nearest to the strip at this moment becomes the
    // target.
    _currentDataIndex = CaculatePageIndex(PagePosition());
    SetTargetDataIndex(_currentDataIndex);
}

void MobileScreenshotScrollView::OnDrag() {}

void MobileScreenshotScrollView::OnEndDrag() {
    onDraging = false;
    // On release the strip slides on to the nearest page, at the speed worked out here.
    SetTargetDataIndex(CaculatePageIndex(PagePosition()));
}

bool MobileScreenshotScrollView::InPreLoadRange(int index, int shown) const {
    const int a = (preLoadDataLimit - 1) / 2;
    const int n = static_cast<int>(dataList.size());
    if (index == shown) return true;
    const int dist = std::abs(index - shown);
    return dist <= a || n - dist <= a;
}

void MobileScreenshotScrollView::FreshElementDatas(int t) {
    // Centre and sides together cover as many neighbouring indexes as the ring has pages, so no
    // page is filled twice in one call.
    if (auto* page = Element(t)) page->Load(Data(t));
    for (int k = 1; k <= preLoadCountInSidee; ++k) {
        if (auto* page = Element(t + k)) page->Load(Data(t + k));
        if (auto* page = Element(t - k)) page->Load(Data(t - k));
    }
    const int n = static_cast<int>(dataList.size());
    if (n > 0) LoadWindowSprites(RepeatIndex(t, n));
}

void MobileScreenshotScrollView::FreshIndexTextInfo(int index) {
    if (!pageIndexText) return;
    const int count = static_cast<int>(dataList.size());
    const int digits = Digits(count);
    pageIndexFormat = "D" + std::to_string(digits);
    // The text counts from 1 and pads to the width of the total: index 2 of 12 gives "03 / 12", an
    // empty list "0 / 0".
    const int shown = count == 0 ? 0 : RepeatIndex(index, count) + 1;
    char text[64];
    std::snprintf(text, sizeof text, "%0*d / %0*d", digits, shown, digits, count);
    pageIndexText->set_text(text);
}

void MobileScreenshotScrollView::FreshPagePosition() {
    // Unscaled time, because update may hold the game's time scale at 0 and the slide and loading
    // sign must still move.
    const float dt = engine::Time::unscaled_delta_time();
    if (onDraging) {
        _currentDataIndex = CaculatePageIndex(PagePosition());
        FreshIndexTextInfo(_currentDataIndex);
    } else {
        const float p = PagePosition();
        const float step = pageMoveSpeed * dt;
        const float delta = targetPagePosition - p;
        // A last step longer than the remaining way lands exactly on the target, so the strip does
        // not swing to and fro around it.
        SetPagePosition(std::abs(delta) <= step ? targetPagePosition : p + (delta > 0 ? step : -step));
    }
    const float d = pageDistance();
    const int P = static_cast<int>(screenshotElementList.size());
    const float side = static_cast<float>(preLoadCountInSidee);
    const float strip = PagePosition();
    // Pages move by whole ring lengths, P * d, so each keeps its slot's remainder and Element
    // still finds the right object for an index.
    for (auto& page : screenshotElementList) {
        // With a distance of 0 the moves below would change nothing, and their loops could run for
        // ever.
        if (!page || d <= 0) continue;
        while (page->Position() + strip < -0.25f * d - side * d) page->SetPosition(page->Position() + P * d);
        while (page->Position() + strip > side * d + 0.25f * d) page->SetPosition(page->Position() - P * d);
    }
    if (loadingFlag) {
        MobileScreenshotElement* current = currentElement();
        ScreenshotData::Ptr record = currentData();
        const bool waiting = !dataList.empty() && current &&
                             ((current->image && !current->image->sprite()) || !record || !record->sprite);
        if (waiting) {
            loadingFlag->set_local_scale({1, 1, 1});
            engine::Vector3 e = loadingFlag->local_euler_angles();
            e.z += rotationSpeed * dt;
            loadingFlag->set_local_euler_angles(e);
        } else {
            loadingFlag->set_local_scale({0, 0, 0});
        }
    }
    // Taken again after the strip has moved, so the pages are filled for where it is now.
    _currentDataIndex = CaculatePageIndex(PagePosition());
    FreshElementDatas(_currentDataIndex);
}

void MobileScreenshotScrollView::update() {
    // Repeated each frame, so time stays stopped while the browser is up even if other code sets
    // the scale; the manager's Hide releases it.
    if (setTimeScale) MobileScreenshotManager::FreezeTime();
    FreshPagePosition();
}

} // namespace MobileScreenshot

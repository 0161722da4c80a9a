#pragma once
// The screenshot browser: one picture a page on a strip that pages left and
// right by its arrows or by dragging, looping from the oldest shot back to
// the newest, with an "index / count" text, a spinning loading mark while the
// current picture is missing and a tip when there is no shot. A pool of
// 2 x preLoadCountInSidee + 1 pages is moved along as the strip scrolls. Page
// index p sits at strip position -p x pageDistance; index 0 is the newest shot.
// The strip moves on unscaled time, so it moves while the game is frozen.
//
// Only the pictures of a window around the current shot are read, at the
// pages' size: the pages' own and kAheadPages more on each side (or the
// window of preLoadDataLimit when it is set and wider); a picture that leaves
// the window is disposed. Opening a folder of thousands of shots reads a few.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "tools/screenshots/ScreenshotData.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

namespace MobileScreenshot {

class MobileScreenshotElement;

class MobileScreenshotScrollView : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotScrollView)
public:
    bool setTimeScale = true;
    engine::Ref<MobileScreenshotManager> manager;
    int preLoadCountInSidee = 1;
    int preLoadDataLimit = -1;
    bool loop = true;
    std::vector<ScreenshotData::Ptr> dataList;
    std::vector<engine::Ref<MobileScreenshotElement>> screenshotElementList;
    engine::Ref<MobileScreenshotElement> elementTemplate;
    engine::Color elementEmptyColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::RectTransform> showPosition;
    float pagesOffset = 10;
    engine::Vector3 pageLocalPositionVector{0, 0, 0};
    engine::Ref<engine::RectTransform> pageRoot;
    float targetPagePosition = 0;
    float pageMoveSpeed = 800;
    float pageMoveDuration = 1;
    int loopClampCount = 5;
    engine::Ref<engine::Transform> loadingFlag;
    float rotationSpeed = 0;
    engine::Ref<engine::Button> leftButton, rightButton;
    engine::Ref<engine::GameObject> emptyListTip;
    engine::Ref<engine::Text> pageIndexText;
    std::string pageIndexFormat;
    engine::Ref<engine::ScrollRect> pageScrollRect;
    int _currentDataIndex = 0, _targetDataIndex = 0;
    bool onDraging = false;

    // Shots read ahead of the pages on each side.
    static constexpr int kAheadPages = 2;

    void Load(const std::vector<ScreenshotData::Ptr>& list, int showIndex);
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void ShowPageElement(int targetIndex, bool withoutTween);
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    float pageDistance() const;
    float LimitPosition() const { return pageDistance() * static_cast<float>(preLoadCountInSidee); }
    MobileScreenshotElement* currentElement() const { return Element(CaculatePageIndex(PagePosition())); }
    ScreenshotData::Ptr currentData() const { return Data(CaculatePageIndex(PagePosition())); }
    MobileScreenshotElement* Element(int index) const;
    ScreenshotData::Ptr Data(int index) const;
    int DataIndex(const MobileScreenshotElement* page) const;
    int DataIndexOfPage(int pageIndex) const { return DataIndex(Element(pageIndex)); }
    static int RepeatIndex(int index, int count);

    float PagePosition() const;
    void SetPagePosition(float x);
    int CurrentDataIndex() const { return CaculatePageIndex(PagePosition()); }
    void SetCurrentDataIndex(int index);
    int TargetDataIndex() const { return CaculatePageIndex(targetPagePosition); }
    void SetTargetDataIndex(int index);

    bool InPreLoadRange(int index, int showedIndex) const;
    void FreshElementDatas(int targetIndex);
    void FreshIndexTextInfo(int index);
    void FreshPagePosition();
    int CaculatePageIndex(float position) const;
    void Init();
    // Reads the pictures of the window around the record `shown` that are not
    // read yet and disposes the ones read before that lie outside it.
    void LoadWindowSprites(int shown);
    // Records on each side of the current one whose pictures stay read.
    int WindowHalfWidth() const;

    void update() override;

private:
    // The records whose pictures this browser has read, with their places in dataList.
    std::vector<std::pair<ScreenshotData::Ptr, int>> read_;
    int windowCentre_ = -1;
};

} // namespace MobileScreenshot

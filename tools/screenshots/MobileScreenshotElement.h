#pragma once
// One page of the screenshot browser (and the picture of the pop-up): an image
// that shows a record's picture, or its empty colour when there is none.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "tools/screenshots/ScreenshotData.h"

namespace engine {
class Image;
}

namespace MobileScreenshot {

class MobileScreenshotScrollView;

class MobileScreenshotElement : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotElement)
public:
    engine::Ref<engine::Image> image;
    engine::Ref<MobileScreenshotScrollView> scrollView;
    engine::Ref<MobileScreenshotManager> manager;
    engine::Color emptyColor{0.5f, 0.5f, 0.5f, 1};
    engine::Vector3 positionVector{0, 0, 0};
    ScreenshotData::Ptr data;

    void Load(const ScreenshotData::Ptr& record);
    void ReLoad();
    void Clear();
    float Width() const;
    // The image's width and height: the size its pictures are read at, at most.
    engine::Vector2 Size() const;
    float Position() const;
    void SetPosition(float x);
    // The page's image centre lies within half a page width of the browser's centre.
    bool ShowedFlag() const;
};

} // namespace MobileScreenshot

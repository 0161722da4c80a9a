/*
 * Shows one screenshot record in an image and answers layout questions about it. Load keeps the
 * record and ReLoad turns it into a sprite of the image's size, falling back to the empty colour
 * when there is none. The position methods work on the local x alone.
 */
#include "tools/screenshots/MobileScreenshotElement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tools/screenshots/MobileScreenshotManager.h"
#include "tools/screenshots/MobileScreenshotScrollView.h"

namespace MobileScreenshot {

ENGINE_CLASS(MobileScreenshotElement, engine::Behaviour, "MobileScreenshot.MobileScreenshotElement") {
    c.method("ReLoad", &MobileScreenshotElement::ReLoad);
    c.method("Clear", &MobileScreenshotElement::Clear);
}

void MobileScreenshotElement::Load(const ScreenshotData::Ptr& record) {
    if (!manager) manager = MobileScreenshotManager::Instance();
    // An equal record is skipped only while the image still shows its sprite; otherwise it is
    // loaded again. Two nulls need no work.
    if (ScreenshotData::Equals(data, record)) {
        if (!record) return;
        if (image && record->sprite && image->sprite() == record->sprite) return;
    }
    data = record;
    ReLoad();
}

void MobileScreenshotElement::ReLoad() {
    if (ScreenshotData::IsNullOrEmpty(data)) {
        Clear();
        return;
    }
    if (!image) return;
    image->set_sprite(data->Load(manager.get(), Size()));
    image->set_color(image->sprite() ? engine::Color::white() : emptyColor);
}

// Empties the image but keeps the record, so ReLoad can bring the picture back.
void MobileScreenshotElement::Clear() {
    if (!image) return;
    image->set_sprite(nullptr);
    image->set_color(emptyColor);
}

float MobileScreenshotElement::Width() const {
    if (!image) return 0;
    auto* rect = image->game_object()->get_component<engine::RectTransform>();
    return rect ? rect->rect().width : 0;
}

engine::Vector2 MobileScreenshotElement::Size() const {
    if (!image) return {0, 0};
    auto* rect = image->game_object()->get_component<engine::RectTransform>();
    // Rounds up to whole units, so 199.2 becomes 200.
    return rect ? engine::Vector2(std::ceil(rect->rect().width), std::ceil(rect->rect().height)) : engine::Vector2(0, 0);
}

float MobileScreenshotElement::Position() const { return transform()->local_position().x; }

void MobileScreenshotElement::SetPosition(float x) {
    engine::Vector3 p = transform()->local_position();
    p.x = x;
    transform()->set_local_position(p);
}

bool MobileScreenshotElement::ShowedFlag() const {
    if (!image || !scrollView || !scrollView->showPosition) return false;
    const float centre = image->transform()->position().x;
    // Counts as shown while its centre is within half a width of the show position: at width 200,
    // up to 100 either side.
    return std::abs(centre - scrollView->showPosition->position().x) <= Width() * 0.5f;
}

} // namespace MobileScreenshot

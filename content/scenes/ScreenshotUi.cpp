/*
 * Builds the screenshot interface of a level in code: the logo texture, two HUD buttons, a pop-up
 * for a new shot and a paged browser of stored ones. The small helpers at the top each make one
 * object under a parent and return the component that callers go on to set. The manager component
 * is the hub: the capture button calls it, and it is given the logo, the pop-up and the browser's
 * view, while the view also points back to it. Button and drag listeners hold Refs and test them
 * before use, so an event that outlives its target does nothing. The manager has to exist before
 * the rest is wired, and both panels are switched off last.
 */
#include "content/scenes/ScreenshotUi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/scenes/ModalPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/screenshots/MobileScreenshotAutoShow.h"
#include "tools/screenshots/MobileScreenshotBrowerButton.h"
#include "tools/screenshots/MobileScreenshotElement.h"
#include "tools/screenshots/MobileScreenshotManager.h"
#include "tools/screenshots/MobileScreenshotScrollRect.h"
#include "tools/screenshots/MobileScreenshotScrollView.h"
#include "content/Registry.h"

namespace content {

namespace {
using engine::GameObject;
using engine::Vector2;
using namespace MobileScreenshot;

// The size in canvas units of the browser panel, the pop-up and its mask, so that each covers a
// 1280 by 720 layout.
constexpr Vector2 kScreen{1280, 720};
const engine::Color kLight(0.95f, 0.95f, 0.92f, 1);
const engine::Color kDark(0.12f, 0.1f, 0.08f, 1);

// Anchors and pivot stay at the RectTransform's defaults, so the position counts from the default
// anchor. The parent is dereferenced and must not be null.
GameObject* Rect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::create(name, parent->transform());
    auto* rect = go->add_component<engine::RectTransform>();
    rect->set_anchored_position(position);
    rect->set_size_delta(size);
    return go;
}

// Returns the Image and not its object, because callers often go on to switch off its raycast
// target; the object is reached through game_object().
engine::Image* Panel(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, engine::Color color) {
    auto* image = Rect(name, parent, position, size)->add_component<engine::Image>();
    image->set_color(color);
    return image;
}

// The raycast target is off, so a caption spread over a button is not itself the thing that gets
// pressed.
engine::Text* Label(const std::string& name, GameObject* parent, Vector2 position, const std::string& text,
                    Vector2 size, int fontSize = 24, engine::Color color = kLight) {
    auto* label = Rect(name, parent, position, size)->add_component<engine::Text>();
    label->set_text(text);
    label->set_font_size(fontSize);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    label->set_color(color);
    label->set_raycast_target(false);
    return label;
}

// The white image gives the button its visible face and its press area. The caption takes the same
// size, so its centred text sits in the middle of the button.
engine::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 position, const std::string& caption,
                           Vector2 size) {
    GameObject* go = Panel(name, parent, position, size, engine::Color(1, 1, 1, 1))->game_object();
    Label("Text", go, {0, 0}, caption, size, 22, kDark);
    return go->add_component<engine::Button>();
}

// A page: the picture over the page's grey.
MobileScreenshotElement* Page(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    // The picture takes no press: in the browser the drag belongs to the viewport's own clear
    // image, not to the page over it.
    engine::Image* image = Panel(name, parent, position, size, engine::Color(0.5f, 0.5f, 0.5f, 1));
    image->set_raycast_target(false);
    auto* page = image->game_object()->add_component<MobileScreenshotElement>();
    page->image = image;
    return page;
}
constexpr const char* kLogoPath = "Screenshot/Logo";

// The logo stamped on every shot: a yellow badge with a bus on it, soft at its edges.
std::shared_ptr<engine::Texture2D> MakeLogo() {
    constexpr int W = 192, H = 72;
    auto logo = std::make_shared<engine::Texture2D>("Logo", W, H, engine::TextureFormat::RGBA32);
    const engine::Color badge(0.98f, 0.78f, 0.1f, 1), dark(0.12f, 0.12f, 0.14f, 1), glass(0.55f, 0.8f, 0.95f, 1);
    auto inside = [](int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Rounded corners of radius 14, with a one-pixel soft rim.
            const float cx = std::clamp(static_cast<float>(x), 14.0f, W - 15.0f);
            const float cy = std::clamp(static_cast<float>(y), 14.0f, H - 15.0f);
            // The distance to the nearest point of an inner rectangle set 14 pixels in, which is
            // zero inside it. At (0, 36) it is 14, so the straight edge stays full; at (4, 4) it
            // is about 14.1 and alpha falls to about 0.77; at (0, 0) it is about 19.8 and the
            // pixel is clear.
            const float d = std::hypot(x - cx, y - cy);
            // The factor 0.9 leaves even the middle of the badge slightly see-through.
            const float alpha = std::clamp(15.0f - d, 0.0f, 1.0f) * 0.9f;
            engine::Color c = badge;
            // The body covers x 24 to 167 and y 18 to 57. The wheels are centred at y 20 and the
            // windows begin at y 38, so the bus stands upright when row 0 is the bottom row.
            const int bx = 24, by = 18;  // the bus: body, windows, wheels
            if (inside(x, y, bx, by, bx + 144, by + 40)) c = dark;
            // Six windows, 18 wide with gaps of 4: the first spans x 32 to 49, the last 142 to
            // 159.
            for (int w = 0; w < 6; ++w)
                if (inside(x, y, bx + 8 + 22 * w, by + 20, bx + 26 + 22 * w, by + 34)) c = glass;
            // Wheels of radius 9 at x 52 and 140, each with a badge-coloured hub of radius 4. They
            // are painted after the body and reach below it.
            for (int wx : {bx + 28, bx + 116})
                if (std::hypot(x - wx, y - (by + 2)) < 9.0f) c = (std::hypot(x - wx, y - (by + 2)) < 4.0f) ? badge : dark;
            // Alpha is set last, because each colour chosen above brings its own alpha of 1 and
            // would undo the soft rim.
            c.a = alpha;
            logo->set_pixel(x, y, c);
        }
    }
    return logo;
}
} // namespace

// The texture is registered under the same path that build_screenshot_ui loads, so this set-up has
// to run before a level builds its screenshot tools.
CONTENT_SETUP(screenshot_logo) { engine.resources().register_asset(kLogoPath, MakeLogo()); }

// The manager must not be null, since it is dereferenced at the end. The browser is returned still
// active; hiding it is left to the caller.
GameObject* build_screenshot_browser(GameObject& parent, MobileScreenshotManager* manager, std::function<void()> close) {
    GameObject* browser = Panel("ScreenshotBrowser", &parent, {0, 0}, kScreen, engine::Color(0.08f, 0.1f, 0.14f, 1))
                              ->game_object();
    auto* view = browser->add_component<MobileScreenshotScrollView>();
    view->manager = manager;
    // The window is 10 units larger than the 640 by 360 page on every side, so a resting page
    // shows whole with a small margin.
    GameObject* viewport = Rect("Viewport", browser, {0, 20}, {660, 380});
    // Clips the strip to the viewport, so pages lying beside the current one stay out of sight.
    viewport->add_component<engine::RectMask2D>();
    view->showPosition = viewport->get_component<engine::RectTransform>();
    GameObject* strip = Rect("Strip", viewport, {0, 0}, {640, 360});
    view->pageRoot = strip->get_component<engine::RectTransform>();
    // A finger's drag moves the strip; letting go glides to the nearest page.
    viewport->add_component<engine::Image>()->set_color(engine::Color(0, 0, 0, 0));
    auto* drag = viewport->add_component<MobileScreenshotScrollRect>();
    // The strip is both the parent of the pages and the content that the drag moves, so moving
    // this one rectangle moves every page on it.
    drag->set_content(view->pageRoot.get());
    drag->set_viewport(viewport->get_component<engine::RectTransform>());
    drag->set_horizontal(true);
    drag->set_vertical(false);
    // With free movement and no inertia the scroll rect adds no pull or momentum of its own after
    // the finger lifts, which would work against the view's glide to a page.
    drag->set_movement_type(engine::ScrollRect::MovementType::Unrestricted);
    drag->set_inertia(false);
    engine::Ref<MobileScreenshotScrollView> dragView(view);
    drag->onBeginDragEvent.add_listener([dragView] {
        if (dragView) dragView->OnBeginDrag();
    });
    drag->onDragEvent.add_listener([dragView] {
        if (dragView) dragView->OnDrag();
    });
    drag->onEndDragEvent.add_listener([dragView] {
        if (dragView) dragView->OnEndDrag();
    });
    view->pageScrollRect = drag;
    // One page is made here as the view's template, in the size of the strip.
    view->elementTemplate = Page("Element", strip, {0, 0}, {640, 360});
    // Centred on the viewport and made after it, so that it appears over the pages; it takes no
    // press, so a drag can start through it.
    engine::Image* loading = Panel("Loading", browser, {0, 20}, {48, 48}, engine::Color(1, 1, 1, 0.8f));
    loading->set_raycast_target(false);
    view->loadingFlag = loading->transform();
    view->rotationSpeed = 180;
    view->emptyListTip = Label("EmptyTip", browser, {0, 20}, "No screenshots yet", {400, 50}, 28)->game_object();
    view->pageIndexText = Label("PageIndex", browser, {0, -210}, "0 / 0", {200, 40}, 26);
    engine::Ref<MobileScreenshotScrollView> viewRef(view);
    view->leftButton = MakeButton("Left", browser, {-480, 20}, "<", {80, 80});
    view->leftButton->on_click.add_listener([viewRef] {
        if (viewRef) viewRef->PageStep(-1);
    });
    view->rightButton = MakeButton("Right", browser, {480, 20}, ">", {80, 80});
    view->rightButton->on_click.add_listener([viewRef] {
        if (viewRef) viewRef->PageStep(1);
    });
    // The name "Close" matters: build_screenshot_ui finds this button by it. The callback is
    // moved, as this is its last use.
    MakeButton("Close", browser, {0, -290}, "Close", {200, 70})->on_click.add_listener(std::move(close));
    manager->scrollViewCanvas = view;
    return browser;
}

void build_screenshot_ui(GameObject& canvas) {
    // A canvas without a child named "HUD" still gets its buttons, placed on the canvas itself.
    engine::Transform* hudTransform = canvas.transform()->find("HUD");
    GameObject* hud = hudTransform ? hudTransform->game_object() : &canvas;
    auto* manager = GameObject::create("ScreenshotManager", canvas.transform())->add_component<MobileScreenshotManager>();
    manager->screenshotLogo = engine::Engine::current().resources().load<engine::Texture2D>(kLogoPath);

    // The HUD: capture, and the browser with its badge.
    engine::Button* shoot = MakeButton("Screenshot", hud, {-330, 315}, "Shot", {80, 60});
    engine::Button* browse = MakeButton("Shots", hud, {-230, 315}, "Shots", {80, 60});
    auto* badge = browse->game_object()->add_component<MobileScreenshotBrowerButton>();
    // The dot sits on the button's upper right corner: the button reaches 40 by 30 from its centre
    // and the dot 48 by 38, so it sticks out by 8 both ways.
    engine::Image* dot = Panel("Dot", browse->game_object(), {34, 24}, {28, 28}, engine::Color(0.9f, 0.15f, 0.1f, 1));
    dot->set_raycast_target(false);
    badge->dotFlag = dot->transform();
    // The number is a child of the dot, so hiding the dot hides the number too.
    badge->targetElementCountText = Label("Count", dot->game_object(), {0, 0}, "0", {28, 28}, 18);
    engine::Ref<MobileScreenshotManager> self(manager);
    engine::Ref<engine::Button> button(shoot);
    shoot->on_click.add_listener([self, button] {
        if (!self) return;
        // The result arrives through a callback that captures nothing, so it stays valid however
        // late it runs. The path is read only in the branch where the shot is neither null nor
        // empty.
        self->GetScreenshot(button.get(), [](ScreenshotData::Ptr shot) {
            if (ScreenshotData::IsNullOrEmpty(shot)) engine::Engine::current().report().line("screenshot failed");
            else engine::Engine::current().report().line("screenshot saved " + shot->path);
        });
    });

    // The pop-up over the frozen level.
    GameObject* popup = Rect("ScreenshotPopup", &canvas, {0, 0}, kScreen);
    auto* show = popup->add_component<MobileScreenshotAutoShow>();
    show->canvasGroup = popup->add_component<engine::CanvasGroup>();
    show->bgMask = Panel("Mask", popup, {0, 0}, kScreen, engine::Color(0, 0, 0, 0.6f));
    // Mask and buttons are not under this frame, so an animation that moves the frame carries the
    // picture alone.
    GameObject* frame = Rect("Frame", popup, {0, 30}, {660, 380});
    show->animationRoot = frame->get_component<engine::RectTransform>();
    show->showElement = Page("Picture", frame, {0, 0}, {640, 360});
    // The frame reaches 190 above its centre, so at -760 its top is at -570, well below the
    // screen's lower edge at -360.
    show->animationHidePosition = Rect("HidePosition", popup, {0, -760}, {10, 10})->get_component<engine::RectTransform>();
    // The same offsets as the Shots button has on the HUD, so a saved picture heads for the button
    // that opens the browser.
    show->animationSavePosition = Rect("SavePosition", popup, {-230, 315}, {10, 10})->get_component<engine::RectTransform>();
    // The same place as the frame's own, so a save animation can start from where the picture
    // rests.
    show->animationSaveInitPosition = Rect("SaveInitPosition", popup, {0, 30}, {10, 10})->get_component<engine::RectTransform>();
    engine::Ref<MobileScreenshotAutoShow> popupRef(show);
    engine::Button* save = MakeButton("Save", popup, {-120, -250}, "Save", {200, 70});
    save->on_click.add_listener([popupRef] {
        if (popupRef) popupRef->SaveCurrentScreenshot();
    });
    engine::Button* discard = MakeButton("Discard", popup, {120, -250}, "Discard", {200, 70});
    discard->on_click.add_listener([popupRef] {
        if (popupRef) popupRef->DiscardCurrentScreenshot();
    });
    show->buttons = {save->game_object(), discard->game_object()};
    make_modal(popup, {discard});
    manager->screenshotAutoShow = show;

    // The browser of stored shots.
    GameObject* browser = build_screenshot_browser(canvas, manager, [self] {
        if (self) self->Hide();
    });
    // The search relies on the name given in build_screenshot_browser; if nothing is found, a null
    // button is passed on.
    engine::Transform* closeBrowser = browser->transform()->find("Close");
    make_modal(browser, {closeBrowser ? closeBrowser->game_object()->get_component<engine::Button>() : nullptr});
    // Both start hidden (the manager hides them too when it wakes after this).
    popup->set_active(false);
    browser->set_active(false);
}

} // namespace content

/*
 * Walks a hierarchy and restyles plain controls by name and component. For each object dress_one
 * tries the looks in a fixed order: a picture for the whole control, a small mark, a panel card,
 * and last the button box with an icon. The tables at the top decide which names get which
 * picture, and PictureBank supplies the sprites. Images that already have a sprite keep it. Sizes
 * are read from the rectangles at the time of the call, so the hierarchy needs its final sizes
 * before it is dressed.
 */
#include "ui/images/ButtonLook.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/images/PictureBank.h"

namespace {

// Control name (or "Parent/Name") → icon picture.
constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
    {"LeftFlash", "UI/IndicatorLeft"},    {"RightFlash", "UI/IndicatorRight"},
    {"Buttons/Left", "UI/SteerLeft"},     {"Buttons/Right", "UI/SteerRight"},
    {"Back", "UI/Back"},                  {"BackOnRoad", "UI/Retry"},
    {"Close", "UI/Close"},                {"Pause", "UI/Pause"},
    {"Resume", "UI/Play"},                {"Play", "UI/Play"},
    {"Next", "UI/Next"},                  {"Prev", "UI/Prev"},                  {"Skip", "UI/Next"},
    {"SkipLevel", "UI/Next"},             {"Retry", "UI/Retry"},
    {"Menu", "UI/Home"},                  {"Home", "UI/Home"},
    {"LevelSelect", "UI/Map"},            {"Maps", "UI/Map"},
    {"Level", "UI/Map"},                  {"Garage", "UI/Garage"},
    {"Help", "UI/Info"},                  {"Info", "UI/Info"},
    {"Setting", "UI/Settings"},           {"Settings", "UI/Settings"},
    {"Sound", "UI/Sound"},                {"Music", "UI/Music"},
    {"Daily", "UI/Daily"},                {"Spin", "UI/Spin"},
    {"Gift", "UI/Gift"},                  {"Photos", "UI/Photos"},
    {"Shots", "UI/Photos"},               {"Shot", "UI/Shot"},
    {"Screenshot", "UI/Shot"},            {"News", "UI/News"},
    {"NewGames", "UI/More"},              {"MoreGames", "UI/More"},
    {"Camera", "UI/Camera"},              {"CameraNext", "UI/Camera"},
    {"Cam", "UI/Camera"},                 {"Coin", "UI/Coin"},
    {"Buy", "UI/Shop"},                   {"Watch", "UI/Video"},
    {"Advert", "UI/Video"},               {"TakeAdd", "UI/Video"},
    {"AddTime", "UI/Video"},              {"NoAd", "UI/Video"},
    {"Claim", "UI/Coin"},                 {"TakeBase", "UI/Coin"},
    {"OK", "UI/Ok"},                      {"Ok", "UI/Ok"},
    {"Yes", "UI/Ok"},                     {"Cancel", "UI/Close"},
    {"Career", "Icon/Car/car1"},          {"FreeRide", "Icon/Mode/free"},
    {"EnginButton", "UI/Engine"},         {"Engine", "UI/Engine"},
    {"Hazard", "UI/Hazard"},              {"Wiper", "UI/Wiper"},
    {"Lights", "UI/Lights"},              {"Radio", "UI/Radio"},
    {"Horn", "UI/Horn"},                  {"Rate", "UI/Rate"},
    {"Tabs/Paint", "UI/Paint"},           {"Tabs/Wheel", "UI/Wheel"},
    {"Tabs/Upgrade", "UI/Upgrade"},       {"Tabs/Overview", "Icon/Car/car1"},
};

// A name listed here is settled first: dress_one returns before it looks at marks, panels or
// buttons.
constexpr std::pair<std::string_view, std::string_view> kPictures[] = {
    {"Throttle", "UI/Gas"},
    {"Brake", "UI/Brake"},
    {"HandBrake", "UI/Brake"},
    {"SteeringWheel", "UI/SteeringWheel"},
};

// Plain marks → their picture: a parent's name ("" for any), the mark's name
// (or its start, with prefix; "*End" for any name ending so), and the picture.
struct Mark {
    std::string_view parent, name;
    bool prefix;
    std::string_view picture;
};
// The first row that fits wins. Under a parent named Lives, both Life1 and Life2 match the prefix
// row; NewBadge matches "*Badge" under any parent.
constexpr Mark kMarks[] = {
    {"", "Lock", false, "UI/Lock"},        {"Lives", "Life", true, "UI/Lives"},
    {"", "RedPoint", false, "UI/Dot"},     {"", "*Badge", false, "UI/Dot"},
    {"", "Success", false, "UI/Ok"},       {"", "Fail", false, "UI/Close"},
};

std::string_view mark_for(std::string_view parent, std::string_view name) {
    for (const Mark& m : kMarks)
        if (m.parent.empty() || m.parent == parent) {
            // The star is tested before the prefix flag, and substr(1) drops it, so "*Badge"
            // compares the ending with "Badge".
            const bool suffix = m.name.starts_with('*');
            if (suffix ? name.ends_with(m.name.substr(1)) : m.prefix ? name.starts_with(m.name) : name == m.name)
                return m.picture;
        }
    return {};
}

// A caption the icon says better: symbols only ("<", ">"), the pause sign or the close mark.
bool symbols_only(const std::string& text) {
    // These marks are made of letters, so the test for symbols below would take them for words.
    if (text == "II" || text == "X" || text == "x") return true;
    // none_of is true for an empty range, hence the check for empty text. The unsigned char
    // parameter matters because isalnum is undefined for negative values.
    return !text.empty() && std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

// The texts among the control's own children.
std::vector<engine::Text*> texts_of(engine::GameObject& go) {
    std::vector<engine::Text*> out;
    for (engine::Transform* child : go.transform()->children())
        if (auto* text = child->game_object()->get_component<engine::Text>()) out.push_back(text);
    return out;
}

// The caption: the first text among the control's own children.
engine::Text* caption_of(engine::GameObject& go) {
    for (engine::Transform* child : go.transform()->children())
        if (auto* text = child->game_object()->get_component<engine::Text>()) return text;
    return nullptr;
}

// Adds a child named Icon and arranges it by the button's shape: centred when there is no caption
// to show, at the left of a wide button, above the caption otherwise. The early returns come
// before any change, so a skipped button keeps its caption as it was.
void add_icon(engine::GameObject& go, engine::RectTransform& rt, std::shared_ptr<engine::Sprite> sprite) {
    if (go.transform()->find("Icon")) return;  // dressed already (a copy of a dressed template)
    const engine::Vector2 size = rt.rect().size();
    // Every measure below is a share of this size, so a rectangle without an area could not hold
    // an icon.
    if (size.x <= 0 || size.y <= 0) return;
    engine::Text* caption = caption_of(go);
    if (caption && symbols_only(caption->text())) {
        // The text is hidden, not removed, and from here on the button counts as having no
        // caption.
        caption->set_enabled(false);
        caption = nullptr;
    }
    // An empty caption gets no room beside the icon, but stays enabled.
    if (caption && caption->text().empty()) caption = nullptr;
    engine::GameObject* icon = engine::GameObject::create("Icon", go.transform());
    auto* irt = icon->add_component<engine::RectTransform>();
    // With both anchors at the centre, the size delta is the icon's full size and the anchored
    // position its offset from the button's middle.
    irt->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* image = icon->add_component<engine::Image>();
    image->set_sprite(std::move(sprite));
    image->set_preserve_aspect(true);
    // Kept out of raycasts, so the icon does not come between the pointer and the button.
    image->set_raycast_target(false);
    // The icon stands below the caption in drawing order.
    icon->transform()->set_sibling_index(caption ? caption->game_object()->transform()->get_sibling_index() : 0);
    auto* crt = caption ? caption->game_object()->get_component<engine::RectTransform>() : nullptr;
    if (!caption || !crt) {
        // Sized by the shorter side so that it fits both ways: a 100 by 60 button gets a 42 by 42
        // icon.
        const float side = std::min(size.x, size.y) * 0.7f;
        irt->set_size_delta({side, side});
        irt->set_anchored_position({0, 0});
        return;
    }
    if (size.x >= 1.5f * size.y) {
        // Wide: the icon at the left, the caption in the rest.
        const float side = size.y * 0.66f, margin = size.y * 0.14f;
        // For a 300 by 100 button the side is 66 and the margin 14, so the icon's centre lies at
        // -150 + 14 + 33 = -103 and the texts give up 80 on the left.
        irt->set_size_delta({side, side});
        irt->set_anchored_position({-size.x / 2 + margin + side / 2, 0});
        const float taken = side + margin;
        // A one-word caption shrinks to its room rather than breaking inside the word.
        if (caption->text().find(' ') == std::string::npos)
            caption->set_horizontal_overflow(engine::Text::HorizontalWrapMode::Overflow);
        // Every text of the button moves over (a second caption, a count below it).
        for (engine::Text* text : texts_of(go)) {
            auto* trt = text->game_object()->get_component<engine::RectTransform>();
            if (!trt) continue;
            // Equal anchors make the size delta the real size. Narrowing by the space taken and
            // moving right by half of it keeps the right edge still for a centred pivot: width 280
            // at x 0 becomes 200 at x 40, with the edge at 140 both times. The floor of 10 keeps a
            // narrow text from ending with no width or a negative one.
            if (trt->anchor_min() == trt->anchor_max()) {
                trt->set_size_delta({std::max(10.0f, trt->size_delta().x - taken), trt->size_delta().y});
                trt->set_anchored_position(trt->anchored_position() + engine::Vector2(taken / 2, 0));
            } else {
                // A stretched text follows its parent's edges, so only its left edge moves in.
                trt->set_offset_min(trt->offset_min() + engine::Vector2(taken, 0));
            }
        }
    } else {
        // Square: the icon above, the caption in a strip along the bottom.
        const float side = std::min(size.x, size.y) * 0.52f;
        // On a 100 by 100 button the icon is 52 high and sits 14 above the middle, spanning -12 to
        // 40. A caption anchored at the centre gets a strip 32 high around -30, spanning -46 to
        // -14, so the two do not overlap.
        irt->set_size_delta({side, side});
        irt->set_anchored_position({0, size.y * 0.14f});
        const float strip = size.y * 0.32f;
        if (crt->anchor_min() == crt->anchor_max()) {
            crt->set_size_delta({crt->size_delta().x, strip});
            crt->set_anchored_position({crt->anchored_position().x, -size.y / 2 + strip / 2 + size.y * 0.04f});
        } else {
            crt->set_offset_max({crt->offset_max().x, crt->offset_min().y + strip + size.y * 0.04f});
        }
        // Only ever lowers the size: a strip of 32 caps it at 25, since the cast drops the
        // fraction of 25.6, and a smaller font stays as it is.
        caption->set_font_size(std::min(caption->font_size(), static_cast<int>(strip * 0.8f)));
    }
}

// Applies at most one look to a single object, without touching its descendants beyond its own
// texts and the icon it adds. An object without a RectTransform has no size to work from and is
// left alone.
void dress_one(engine::GameObject& go) {
    auto* rt = go.get_component<engine::RectTransform>();
    if (!rt) return;
    const std::string& name = go.name();
    const std::string parent =
        go.transform()->parent() ? go.transform()->parent()->game_object()->name() : std::string();
    if (std::string_view picture = ButtonLook::picture_for(name); !picture.empty()) {
        auto* image = go.get_component<engine::Image>();
        if (image && !image->sprite()) {
            if (auto sprite = PictureBank::sprite(picture)) {
                image->set_sprite(sprite);
                image->set_preserve_aspect(true);
                engine::Color c = image->color();
                // White lets the picture show its own colours. The alpha is raised to at least
                // 0.85, so a box at 0.3 becomes 0.85 while one at 1 stays at 1.
                image->set_color({1, 1, 1, std::max(c.a, 0.85f)});
            }
        }
        if (engine::Text* caption = caption_of(go)) {
            // The caption along the bottom edge, light on the dark pedal.
            auto* crt = caption->game_object()->get_component<engine::RectTransform>();
            const engine::Vector2 size = rt->rect().size();
            if (crt && crt->anchor_min() == crt->anchor_max()) {
                // Inside the control's lower edge, where the picture leaves room.
                const float strip = std::min(36.0f, size.y * 0.22f);
                // A control 100 high gets a strip of 22 centred at -39, resting on the lower edge;
                // from about 164 upwards the strip stays at 36.
                crt->set_size_delta({size.x, strip});
                crt->set_anchored_position({0, -size.y / 2 + strip / 2});
            }
            caption->set_color({1, 1, 1, 1});
        }
        // Returns even when no picture was set, so these controls never get the button box or an
        // icon.
        return;
    }
    if (std::string_view mark = mark_for(parent, name); !mark.empty()) {
        auto* image = go.get_component<engine::Image>();
        // Marks are for plain images only. A control that happens to have a mark's name goes on to
        // the button look below.
        if (image && !image->sprite() && !go.get_component<engine::Selectable>()) {
            if (auto sprite = PictureBank::sprite(mark)) {
                image->set_sprite(sprite);
                image->set_preserve_aspect(true);
                image->set_color({1, 1, 1, image->color().a});
            }
            return;
        }
    }
    auto* selectable = go.get_component<engine::Selectable>();
    if (!selectable) {
        // A panel (a box that holds a screen's part, smaller than the screen) is a rounded, bordered card.
        auto* image = go.get_component<engine::Image>();
        // The limits leave out small boxes and covers of about screen size: a 400 by 300 panel
        // becomes a card, one of 1280 by 720 does not.
        const engine::Vector2 size = rt->rect().size();
        if (image && !image->sprite() && name.find("Panel") != std::string::npos && size.x >= 120 &&
            size.y >= 80 && size.x < 1200 && size.y < 680) {
            image->set_sprite(PictureBank::sprite("UI/Panel"));
            image->set_type(engine::Image::Type::Sliced);
        }
        return;
    }
    // The cast gives null when the target graphic is missing or is no Image; the object's own
    // Image then stands in.
    auto* image = dynamic_cast<engine::Image*>(selectable->target_graphic());
    if (!image) image = go.get_component<engine::Image>();
    // The target graphic may belong to another object, and that one is not restyled from here. The
    // colour is left alone, so it still tints the button picture.
    if (image && !image->sprite() && image->game_object() == &go) {
        image->set_sprite(PictureBank::sprite("UI/Button"));
        image->set_type(engine::Image::Type::Sliced);
    }
    std::string_view icon = ButtonLook::icon_for(parent, name);
    // Does not depend on the box above: a button with a background sprite of its own still gets
    // its icon.
    if (!icon.empty())
        if (auto sprite = PictureBank::sprite(icon)) add_icon(go, *rt, std::move(sprite));
}

// Goes depth first, a parent before its children, and descends whichever look dress_one chose.
void walk(engine::GameObject& go) {
    // Children made by dressing are pictures only: the list from before.
    const std::vector<engine::Transform*> children = go.transform()->children();
    dress_one(go);
    for (engine::Transform* child : children) walk(*child->game_object());
}

} // namespace

// Can be repeated on the same root: an existing Icon child stops a second one, and images that
// have a sprite keep it.
void ButtonLook::dress(engine::GameObject& root) { walk(root); }

std::string_view ButtonLook::icon_for(std::string_view parent, std::string_view name) {
    // Two passes, so a key with a parent beats a bare name wherever the rows stand. Left under
    // Buttons finds "Buttons/Left"; under another parent it finds nothing, as there is no bare
    // "Left" row.
    const std::string both = std::string(parent) + "/" + std::string(name);
    for (const auto& [key, icon] : kIcons)
        if (key == both) return icon;
    for (const auto& [key, icon] : kIcons)
        if (key == name) return icon;
    return {};
}

std::string_view ButtonLook::picture_for(std::string_view name) {
    // The result points into the constant table, so it stays valid after the name passed in is
    // gone.
    for (const auto& [key, picture] : kPictures)
        if (key == name) return picture;
    return {};
}

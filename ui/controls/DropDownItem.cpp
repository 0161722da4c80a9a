/*
 * Builds a drop-down list from texts, lays it out, and opens and folds it. Init copies elements
 * from the template, has UpdateSizeInfo place them, stores the selection and ends by folding.
 * Clicks reach OnElementToggle, which turns the element's index into a text, so itemButtons and
 * itemList must stay in the same order. set_Value is where a changed selection raises
 * ValueChangeEvent. ToggleFold first moves the list in the hierarchy through SetSortOrder, then
 * starts the tweens.
 */
#include "ui/controls/DropDownItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

ENGINE_CLASS(DropDownItem, engine::Behaviour, "DropDownItem") {
    c.field("alignElementWithContent", &DropDownItem::alignElementWithContent);
    c.field("AutoInit", &DropDownItem::AutoInit);
    c.field("autoInitDelayTime", &DropDownItem::autoInitDelayTime);
    c.field("foldFlag", &DropDownItem::foldFlag);
    // The labels follow the enumerator values 0 to 3, so a new direction has to be added at the
    // same place in both.
    c.enum_field("direction", &DropDownItem::direction, "DropDownDirction", {"Up", "Down", "Left", "Right"});
    c.field("oldSiblingIndex", &DropDownItem::oldSiblingIndex);
    c.field("_value", &DropDownItem::_value);
    // Init, ToggleFold and UpdateSizeInfo are overloaded; the casts pick the forms without
    // parameters.
    c.method("Init", static_cast<void (DropDownItem::*)()>(&DropDownItem::Init));
    c.method("ToggleFold", static_cast<void (DropDownItem::*)()>(&DropDownItem::ToggleFold));
    c.method("UpdateSizeInfo", static_cast<void (DropDownItem::*)()>(&DropDownItem::UpdateSizeInfo));
    c.method("UpdateSelectText", &DropDownItem::UpdateSelectText);
}

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

std::string unscaled_time_text() {
    return engine::text::to_text(static_cast<float>(engine::Engine::current().time().unscaled_time()));
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The difference between two angles the short way round, in -180 .. 180.
float angle_between(float from, float to) {
    // fmod keeps the sign of its first argument and stays within one turn, so a single correction
    // is enough: from 350 to 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

} // namespace

engine::Transform* DropDownItem::menuRoot() const { return _menuRoot ? _menuRoot.get() : transform(); }

engine::Canvas* DropDownItem::rootCanvas() {
    if (_rootCanvas) return _rootCanvas.get();
    engine::GameObject* root = transform()->root()->game_object();
    engine::Canvas* canvas = root->get_component<engine::Canvas>();
    if (!canvas) canvas = root->get_component_in_children<engine::Canvas>();
    // A failed search stores null, so the next call searches again.
    _rootCanvas = canvas;
    return canvas;
}

void DropDownItem::start() {
    if (!AutoInit) return;
    // The callback tests this reference, so a control destroyed during the delay is not
    // initialised.
    engine::Ref<DropDownItem> self(this);
    engine::tween::delayed_call(autoInitDelayTime, [self] {
        if (self) self->Init();
    }, true).set_target(this);
}

// --- value

std::string DropDownItem::CheckTargetSelect(const std::string& value) {
    // emptyValue is checked like any other text, so clearing the selection also logs unless the
    // list contains it.
    if (contains(itemList, value)) return value;
    engine::log_error(game_object()->name() + " didn't have a selection of Value(" + value + ")", this);
    return emptyValue;
}

void DropDownItem::set_Value(const std::string& v) {
    std::string r = CheckTargetSelect(v);
    if (r == _value) return;
    _value = r;
    // Listeners run before the header and the check marks are refreshed: they read the new Value
    // while the label still shows the old one. If a listener sets another value, the refresh below
    // shows that later one.
    ValueChangeEvent.invoke(this);
    UpdateSelectText();
}

void DropDownItem::UpdateSelectText() {
    // Only the header's label changes: the header object keeps its name.
    if (selectValue && selectValue->elementText) selectValue->elementText->set_text(_value);
    // Matching is by text, so elements with equal texts are all checked.
    for (auto& element : itemButtons)
        if (element) element->SetToggleWithoutEvent(element->Equals(_value));
}

void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
    // Stays -1 for null or a foreign element, which unchecks the whole list and selects
    // emptyValue.
    int index = -1;
    for (std::size_t i = 0; i < itemButtons.size(); ++i)
        if (clickItem && itemButtons[i].get() == clickItem) {
            index = static_cast<int>(i);
            break;
        }
    // Needed although set_Value also refreshes the marks: set_Value returns early for the text
    // already selected, and an element that had just switched itself off would then stay
    // unchecked.
    for (std::size_t i = 0; i < itemButtons.size(); ++i)
        if (itemButtons[i]) itemButtons[i]->SetToggleWithoutEvent(static_cast<int>(i) == index);
    // itemList is public and can be shorter than itemButtons after an outside change, so the index
    // is checked against it.
    if (index < 0 || static_cast<std::size_t>(index) >= itemList.size()) set_Value(emptyValue);
    else set_Value(itemList[static_cast<std::size_t>(index)]);
}

// --- building the list

void DropDownItem::Init() { Init(itemList); }

// Keeps the current selection when the new list still has it, else takes the first text: with "B"
// selected, {"A", "B"} keeps "B" and {"C", "D"} selects "C". For an empty list the old text is
// passed on, and set_Value replaces it with emptyValue.
void DropDownItem::Init(std::vector<std::string> targetList) {
    std::string selected = _value;
    if (!contains(targetList, selected) && !targetList.empty()) selected = targetList.front();
    Init(std::move(targetList), selected);
}

void DropDownItem::Init(const std::string& selectItem) { Init(itemList, selectItem); }

void DropDownItem::Init(std::vector<std::string> targetList, const std::string& selectItem) {
    itemList = std::move(targetList);
    if (itemTemplate) itemTemplate->game_object()->set_active(false);

    // The list and its elements take the header's width (or height for sideways lists).
    const auto axis = vertical() ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    float across = 0;
    const bool align = alignElementWithContent && selectValue;
    if (align) {
        Vector2 header = selectValue->size();
        across = vertical() ? header.x : header.y;
        if (itemButtonRoot) itemButtonRoot->set_size_with_current_anchors(axis, across);
        if (itemTemplate && itemTemplate->elementRect())
            itemTemplate->elementRect()->set_size_with_current_anchors(axis, across);
    }

    if (itemButtons.size() != itemList.size()) {
        // Dead references go first, so that back() is a live element in the loop below. When the
        // counts already match, dead slots stay where they are and are refilled in place further
        // down.
        engine::remove_dead(itemButtons);
        while (itemButtons.size() > itemList.size()) {
            engine::destroy(itemButtons.back()->game_object());
            itemButtons.pop_back();
        }
    }

    for (std::size_t i = 0; i < itemList.size(); ++i) {
        // A missing element (or one destroyed by something else) is made from the template.
        if (i >= itemButtons.size() || !itemButtons[i]) {
            if (!itemTemplate) {
                engine::log_error(game_object()->name() + " has no item template to build its list from", this);
                // Only the loop ends: layout, selection and folding still run with the elements
                // that exist.
                break;
            }
            engine::GameObject* copy = engine::instantiate(*itemTemplate->game_object(),
                                                           itemButtonRoot ? itemButtonRoot.get() : nullptr, true);
            auto* element = copy->get_component<DropDownItemElement>();
            // _isOn defaults to true, so a copy is switched off here until UpdateSelectText marks
            // the selected one.
            element->SetToggleWithoutEvent(false);
            // The list root may be folded to zero scale on one axis at this moment, so the copy's
            // local scale is set outright from the template.
            copy->transform()->set_local_scale(itemTemplate->transform()->local_scale());
            // A dead slot is refilled at its own index to keep the order of itemList; otherwise i
            // equals the vector's size and the element goes to the end.
            if (i < itemButtons.size()) itemButtons[i] = element;
            else itemButtons.emplace_back(element);
        }
        DropDownItemElement* element = itemButtons[i].get();
        element->game_object()->set_name(itemList[i]);
        element->set_text(itemList[i]);
        if (align && element->elementRect()) element->elementRect()->set_size_with_current_anchors(axis, across);
    }

    // Must follow the loop, because the root's length counts the elements, and precede the scale
    // below, because it recalculates foldScale for the direction.
    UpdateSizeInfo(direction);

    if (itemButtonRoot) {
        // A fold tween still running would overwrite the scale set on the next line.
        engine::tween::kill(itemButtonRoot.get());
        itemButtonRoot->set_local_scale(foldFlag ? foldScale : unfoldScale);
    }

    // Storing the text first makes set_Value return early for a listed item, so no event is
    // raised. The call still catches an unlisted text, which it logs and replaces with emptyValue.
    // UpdateSelectText is then called directly because the early return skips it.
    _value = selectItem;
    set_Value(selectItem);
    UpdateSelectText();
    ToggleFold(true);
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                        const std::vector<engine::Ref<DropDownItem>>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            engine::log_error("Init items Null Element Item At Index " + std::to_string(i) + " -> " +
                              unscaled_time_text());
            continue;
        }
        items[i]->Init(targetList, selectItem);
    }
}

void DropDownItem::AddListener(const std::function<void(DropDownItem*)>& call,
                               const std::vector<engine::Ref<DropDownItem>>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // One dead entry does not keep the remaining controls from being subscribed.
        if (!items[i]) {
            engine::log_error("AddListener items Null Element Item At Index " + std::to_string(i) + " -> " +
                              unscaled_time_text());
            continue;
        }
        items[i]->ValueChangeEvent.add_listener(call);
    }
}

// --- folding

void DropDownItem::ToggleFold() { ToggleFold(!foldFlag); }

void DropDownItem::ToggleFold(bool flag) {
    // The move comes before the tweens so that they measure and start from the local scale the
    // list has under its new parent. When folding, the list is therefore already back in its old
    // place while it shrinks.
    SetSortOrder(!flag);
    foldFlag = flag;

    if (itemButtonRoot) {
        RectTransform* root = itemButtonRoot.get();
        engine::tween::kill(root);
        Vector3 target = flag ? foldScale : unfoldScale;
        // With unfoldScale (1, 1, 1) and foldScale (1, 0, 1), folding from a y scale of 0.4 takes
        // 0.4 * 0.5 = 0.2 s, and a list already at its target takes 0 s.
        float time = glm::length(root->local_scale() - target) * foldTweenTime;
        engine::tween::scale(root, target, time).set_update(true);

        if (auto* group = root->game_object()->get_component<engine::CanvasGroup>()) {
            engine::tween::kill(group);
            float alpha = flag ? 0.0f : 1.0f;
            engine::tween::fade(group, alpha, std::abs(group->alpha() - alpha) * foldTweenTime).set_update(true);
        }
    }

    if (foldArrowFlag) {
        RectTransform* arrow = foldArrowFlag.get();
        engine::tween::kill(arrow);
        Vector3 target = flag ? foldArrowRotation : unfoldArrowRotation;
        Vector3 now = arrow->local_euler_angles();
        // Measured the short way round, so an arrow read as 350 degrees is 10 away from 0, not
        // 350.
        Vector3 left{angle_between(now.x, target.x), angle_between(now.y, target.y), angle_between(now.z, target.z)};
        Vector3 full = foldArrowRotation - unfoldArrowRotation;
        Vector3 full_short{angle_between(0, full.x), angle_between(0, full.y), angle_between(0, full.z)};
        float span = glm::length(full_short);
        // With the default rotations the span is 90, so an arrow 30 degrees from its target takes
        // 30 / 90 * 0.5, about 0.17 s. Equal fold and unfold rotations give a span of 0, and the
        // test avoids dividing by it.
        float time = span > 0 ? glm::length(left) / span * foldTweenTime : 0.0f;
        engine::tween::local_rotate(arrow, target, time, engine::tween::RotateMode::Fast).set_update(true);
    }
}

void DropDownItem::SetSortOrder(bool topFlag) {
    engine::Transform* self = transform();
    engine::Transform* menu = menuRoot();
    // The home place is recorded once, while the index is still -1, because after the first lift
    // the list's current parent is the canvas. Later calls reuse the recorded place.
    if (oldSiblingIndex == -1) {
        oldSiblingIndex = self->get_sibling_index();
        engine::Transform* parent = self->parent();
        if (menuBgMask && parent == menuBgMask.get()) oldParent = parent;
        // A list that lifts this object itself goes back to this object's parent.
        else if (menu == self) oldParent = parent;
        else oldParent = self;
    }

    if (menuBgMask) menuBgMask->game_object()->set_active(topFlag);

    if (topFlag) {
        engine::Canvas* canvas = rootCanvas();
        // Without a canvas the list stays under its present parent, and ToggleFold still opens it
        // there.
        if (!canvas) {
            engine::log_error(game_object()->name() + " has no canvas to open its list over", this);
        } else {
            engine::Transform* top = canvas->transform();
            // The mask is moved first and the list second, each to the last place, so the list
            // ends directly above the mask and the mask above the rest of the canvas.
            if (menuBgMask) {
                menuBgMask->set_parent(top, true);
                menuBgMask->set_as_last_sibling();
            }
            menu->set_parent(top, true);
            menu->set_as_last_sibling();
        }
    } else {
        // The mask can be this very object, which cannot become its own child.
        if (menuBgMask && menuBgMask.get() != self) {
            menuBgMask->set_parent(self, true);
            menuBgMask->set_as_first_sibling();
        }
        menu->set_parent(oldParent.get(), true);
        menu->set_sibling_index(oldSiblingIndex);
    }

    // The parent may just have changed, so the mask is stretched again: anchors from 0 to 1 with
    // zero offsets make it fill whatever parent it has now.
    if (menuBgMask) {
        RectTransform* mask = menuBgMask.get();
        mask->set_anchored_position({0, 0});
        mask->set_anchors({0, 0}, {1, 1});
        mask->set_offset_min({0, 0});
        mask->set_offset_max({0, 0});
    }
}

// --- layout

void DropDownItem::UpdateSizeInfo() { UpdateSizeInfo(direction); }

void DropDownItem::SetAnchorAndPivot(RectTransform* targetRectTransform, Vector3 targetVector) {
    if (!targetRectTransform) return;
    Vector2 v{targetVector.x, targetVector.y};
    // Equal anchors and pivot pin the same point of both rectangles together: (0.5, 1) puts the
    // target's top centre on its parent's top centre when the anchored position is zero.
    targetRectTransform->set_anchors(v, v);
    targetRectTransform->set_pivot(v);
}

void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    direction = targetDirection;
    Vector2 header = selectValue ? selectValue->size() : Vector2(0, 0);
    Vector2 element = itemTemplate ? itemTemplate->size() : Vector2(0, 0);
    // Applies only to a direction outside the four cases, which also leaves offset and interval as
    // they were.
    Vector3 anchor{0.5f, 1, 0};
    // offset steps past the header, interval is the step from one element to the next, and anchor
    // is the edge the list grows away from.
    switch (direction) {
    case DropDownDirction::Up:
        offset = {0, header.y, 0};
        interval = {0, element.y, 0};
        anchor = {0.5f, 0, 0};
        break;
    case DropDownDirction::Down:
        offset = {0, -header.y, 0};
        interval = {0, -element.y, 0};
        anchor = {0.5f, 1, 0};
        break;
    case DropDownDirction::Left:
        offset = {-header.x, 0, 0};
        interval = {-element.x, 0, 0};
        anchor = {1, 0.5f, 0};
        break;
    case DropDownDirction::Right:
        offset = {header.x, 0, 0};
        interval = {element.x, 0, 0};
        anchor = {0, 0.5f, 0};
        break;
    }
    // Only the axis the list grows along collapses. This replaces any foldScale set earlier.
    foldScale = vertical() ? Vector3(1, 0, 1) : Vector3(0, 1, 1);

    // The root's length includes the header. Opening down with a header 40 high and three elements
    // of 30, total.y is -40 - 90 = -130, so the root is 130 high and the elements sit at -40, -70
    // and -100.
    Vector3 total = offset + interval * static_cast<float>(itemButtons.size());
    if (itemButtonRoot) {
        if (vertical()) itemButtonRoot->set_size_with_current_anchors(RectTransform::Axis::Vertical, std::abs(total.y));
        else itemButtonRoot->set_size_with_current_anchors(RectTransform::Axis::Horizontal, std::abs(total.x));
        SetAnchorAndPivot(itemButtonRoot.get(), anchor);
        itemButtonRoot->set_anchored_position_3d({0, 0, 0});
    }
    if (itemTemplate && itemTemplate->elementRect()) {
        itemTemplate->elementRect()->set_anchored_position_3d({0, 0, 0});
        SetAnchorAndPivot(itemTemplate->elementRect(), anchor);
    }
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        DropDownItemElement* e = itemButtons[i].get();
        // Positions come from the index, so a dead slot leaves a gap and the others keep their
        // places.
        if (!e) continue;
        SetAnchorAndPivot(e->elementRect(), anchor);
        if (e->elementRect()) e->elementRect()->set_anchored_position_3d(offset + interval * static_cast<float>(i));
        // Init hides the template, so the elements are switched on here.
        e->game_object()->set_active(true);
    }
}

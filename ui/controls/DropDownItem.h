#pragma once
// A drop-down list built from scene objects: a header element that shows the
// selected text, item elements copied from one element template under the
// list root, an arrow that turns and a background mask over the whole canvas.
//
// Opening lifts the mask and the list (menuRoot) to the top of the root
// canvas; folding puts them back. The list root scales between foldScale and
// unfoldScale (and fades, when it has a canvas group) and the arrow turns, in
// a time proportional to the distance still to go (foldTweenTime seconds per
// unit): a full open takes 0.5 s, a reversal half-way half of that. These
// motions run on unscaled time, so the list works while the game is paused.
//
// The scene's controls call the entry points: the header and the mask call
// ToggleFold(), an item element calls OnElementToggle(element). Choosing an
// item keeps the list open. ValueChangeEvent is raised with the control after
// every change of Value; Init never raises it while the selection it is given
// is one of the texts.
//
// The enumeration forms work on enumerations that name their members through
// DropDownEnum<T> (below).

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Text.h"
#include "ui/controls/DropDownItemElement.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
} // namespace engine

// The members of an enumeration in declaration order, with its name. Each
// enumeration a drop-down shows specialises it:
//
//   template <> struct DropDownEnum<BannerSize> {
//       static constexpr const char* name = "BannerSize";
//       static std::vector<std::pair<std::string, BannerSize>> members() {
//           return {{"Banner", BannerSize::Banner}, {"Large", BannerSize::Large}};
//       }
//   };
template <class T>
struct DropDownEnum;

// A text that names no member of the enumeration.
class EnumParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class DropDownItem : public engine::Behaviour {
    ENGINE_COMPONENT(DropDownItem)
public:
    enum class DropDownDirction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
    using ItemValueChangeEvent = engine::Event<DropDownItem*>;

    static inline const std::string emptyValue = "";
    static constexpr float foldTweenTime = 0.5f;

    DropDownItem() = default;

    bool alignElementWithContent = true;
    bool AutoInit = false;
    float autoInitDelayTime = 0;
    bool foldFlag = true;
    engine::Vector3 foldScale{1, 0, 1};
    engine::Vector3 unfoldScale{1, 1, 1};
    DropDownDirction direction = DropDownDirction::Down;
    engine::Vector3 foldArrowRotation{0, 0, 90};
    engine::Vector3 unfoldArrowRotation{0, 0, 0};
    engine::Ref<engine::RectTransform> foldArrowFlag;
    engine::Ref<DropDownItemElement> selectValue;
    engine::Ref<DropDownItemElement> itemTemplate;
    engine::Ref<engine::RectTransform> itemButtonRoot;
    engine::Ref<engine::RectTransform> menuBgMask;
    engine::Ref<engine::Transform> _menuRoot;
    engine::Vector3 offset{0, 0, 0};
    engine::Vector3 interval{0, 0, 0};
    std::vector<std::string> itemList;
    std::vector<engine::Ref<DropDownItemElement>> itemButtons;
    ItemValueChangeEvent ValueChangeEvent;
    engine::Ref<engine::Canvas> _rootCanvas;
    std::int32_t oldSiblingIndex = -1;
    engine::Ref<engine::Transform> oldParent;
    std::string _value = "";

    // What is lifted to the top while open: _menuRoot, else this object's transform.
    engine::Transform* menuRoot() const;
    // The canvas on the hierarchy's root object, else the first canvas below that root; kept once found.
    engine::Canvas* rootCanvas();

    const std::string& Value() const { return _value; }
    // Selects the text when it is one of the items, else logs and selects emptyValue;
    // a change raises ValueChangeEvent and shows the new value.
    void set_Value(const std::string& v);

    void Init();
    void Init(std::vector<std::string> targetList);
    void Init(const std::string& selectItem);
    // Builds the list for the texts, selects selectItem and ends folded.
    void Init(std::vector<std::string> targetList, const std::string& selectItem);
    // Init(targetList, selectItem) on every live entry; dead entries are logged and skipped.
    static void Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                     const std::vector<engine::Ref<DropDownItem>>& items);
    static void AddListener(const std::function<void(DropDownItem*)>& call,
                            const std::vector<engine::Ref<DropDownItem>>& items);

    void ToggleFold();
    // Folds (true) or opens (false) the list.
    void ToggleFold(bool flag);
    // Selects the clicked element (emptyValue when it is not one of the items); the list stays open.
    void OnElementToggle(DropDownItemElement* clickItem);
    void UpdateSizeInfo();
    void UpdateSizeInfo(DropDownDirction targetDirection);
    // Anchor minimum, anchor maximum and pivot all become (x, y) of the vector.
    void SetAnchorAndPivot(engine::RectTransform* targetRectTransform, engine::Vector3 targetVector);
    void UpdateSelectText();
    // Lifts the mask and the list to the top of the root canvas (true) or puts them back (false).
    void SetSortOrder(bool topFlag);
    // The value when it is one of the items, else (logged) emptyValue.
    std::string CheckTargetSelect(const std::string& value);

    // --- enumeration forms
    template <class T>
        requires std::is_enum_v<T>
    static std::vector<std::string> GetEnumStringList() {
        std::vector<std::string> names;
        for (const auto& [name, value] : DropDownEnum<T>::members()) names.push_back(name);
        return names;
    }
    template <class T>
        requires std::is_enum_v<T>
    void Init(T selectItem) {
        Init(GetEnumStringList<T>(), EnumName(selectItem));
    }
    template <class T>
        requires std::is_enum_v<T>
    static void Init(T selectItem, const std::vector<engine::Ref<DropDownItem>>& items) {
        Init(GetEnumStringList<T>(), EnumName(selectItem), items);
    }
    template <class T>
        requires std::is_enum_v<T>
    static void Init(const std::vector<T>& targetList, T selectItem, const std::vector<engine::Ref<DropDownItem>>& items) {
        std::vector<std::string> names;
        for (T v : targetList) names.push_back(EnumName(v));
        Init(names, EnumName(selectItem), items);
    }
    // The member named by Value; throws EnumParseError when Value names none.
    template <class T>
        requires std::is_enum_v<T>
    T GetEnumValue() const {
        for (const auto& [name, value] : DropDownEnum<T>::members())
            if (name == _value) return value;
        throw EnumParseError("Requested value '" + _value + "' was not found in " + DropDownEnum<T>::name + ".");
    }
    // The member named by Value in target; false, with the parse error logged, when Value names none.
    template <class T>
        requires std::is_enum_v<T>
    bool TryGetEnumValue(T& target) const {
        try {
            target = GetEnumValue<T>();
            return true;
        } catch (const EnumParseError& e) {
            engine::log_error("Parse Value(" + _value + ") to  EnumType(" + DropDownEnum<T>::name +
                                  ") Exception :" + e.what(),
                              this);
            return false;
        }
    }

    void start() override;

private:
    template <class T>
    static std::string EnumName(T value) {
        for (const auto& [name, v] : DropDownEnum<T>::members())
            if (v == value) return name;
        return std::to_string(static_cast<long long>(value));
    }
    bool vertical() const {
        return direction == DropDownDirction::Up || direction == DropDownDirction::Down;
    }
};

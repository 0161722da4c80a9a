#pragma once
// The scene's widget stack. Widgets open by being pushed by id and close by
// being popped; the top of the stack is index 0. The manager makes widgets from
// the object templates named in the widget database ("WidgetDatabase"), reuses
// pooled ones, puts each under a canvas (its own, or the last active canvas a
// widget brought along, else the scene's canvas tagged "Parent"), and shows and
// hides them with their tweens. A popped widget that is not pooled is destroyed
// when its hide tween ends; until then it stays in the created list, and a push
// of its id makes a new instance.
//
// Every widget put on the stack and every widget popped off it is a report
// line: "widget <id> pushed at <t> s", "widget <id> popped at <t> s".
//
// Reach it through WidgetManager::Instance() (none in a scene without one).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetName.h"
#include "ui/widget/WidgetPushData.h"
#include "ui/widget/wSingleton.h"

namespace engine {
class Canvas;
class Transform;
} // namespace engine

namespace Orvane::Widget {

class Widget;

class WidgetManager : public wSingleton<WidgetManager> {
    ENGINE_COMPONENT(WidgetManager)
public:
    WidgetManager() = default;
    WidgetManager(const WidgetManager&) = default;

    // Default parent of widgets without a canvas of their own.
    engine::Ref<engine::Transform> m_parent;
    // Canvases that widgets brought with them.
    std::vector<engine::Ref<engine::Canvas>> additionParent;
    // The open widgets; index 0 is the top.
    std::vector<engine::Ref<Widget>> m_stack;
    // Every widget made and not yet destroyed, pooled or not.
    std::vector<engine::Ref<Widget>> m_pooledWidgets;
    std::shared_ptr<WidgetDatabase> m_database;

    // Pushes a widget and returns the widget on top afterwards (none when the
    // id has no row or no usable template). The same id as the top returns the
    // top unchanged.
    Widget* Push(WidgetName id, bool isPlayHideTween = true, bool lastActive = true, bool lastInteractive = false,
                 bool firstChild = false, bool isPlayShowTween = true);
    // A tab id without a row of its own opens the composite on that tab.
    Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween = true, bool lastActive = true,
                 bool lastInteractive = false, bool firstChild = false, bool isPlayShowTween = true);
    // The record's own push; none for a missing record.
    Widget* Push(const WidgetPushData* data);
    // A push without show and hide tweens.
    Widget* SetPushOver(WidgetName id, bool lastActive = true, bool lastInteractive = false, bool firstChild = false);
    // Pushes the ids in order without hide tweens; every one but the last shows
    // with its tween when asked, the last one (on top) is snapped shown.
    // Returns the last one, none for an empty list.
    Widget* PushWidgets(const std::vector<WidgetName>& ids);
    Widget* PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids);
    Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                        const std::vector<WidgetName>& ids);
    // Pushes each record, in order.
    void PushWidgets(const std::vector<WidgetPushData>& datas);

    // Pops the top: it hides with its tween; the widget below is shown (with
    // its tween only when asked and it is a dialog).
    void Pop(bool isPlayShowTween = true);
    // Shows the widget below the top, then pops the widget of that id wherever it stands.
    void Pop(WidgetName id, bool isPlayShowTween = true);
    // Takes the widget of that id off the stack at once: deactivated, kept.
    void SetPopOver(WidgetName id);
    // Destroys every widget made and empties the stack.
    void UnWindStack();
    void UpdateWidget(WidgetName name);

    // The widget with that id nearest the top.
    Widget* GetWidget(WidgetName name) const;
    Widget* GetWidget(int index) const;
    Widget* GetTopWidget() const;
    // Whether that id is what the player sees on top (also as the shown tab of a composite on top).
    bool CheckTopWidget(WidgetName id) const;
    int nowStackSize() const { return static_cast<int>(m_stack.size()); }
    void ClearNullItems();
    // The first database row of the id.
    std::optional<WidgetData> GetWidgetData(WidgetName id);
    // The template path of the id's row ("" without a row).
    std::string GetPerfabPath(WidgetName id);
    // The first widget of that id made by this manager (oldest first).
    Widget* GetPooledWidget(WidgetName name) const;
    // Parent for a widget without a canvas of its own.
    engine::Transform* TopAvailableParent();
    // Loaded on first use and kept.
    std::shared_ptr<WidgetDatabase> Database();

    void awake() override;

private:
    // Destroys a popped widget that is not pooled: when its hide tween ends, or at once without one.
    void release(Widget* widget);
    void remove_created(const Widget* widget);
    static void log_missing_template(WidgetName id);
};

} // namespace Orvane::Widget

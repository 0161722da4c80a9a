/*
 * Opens and closes widgets by id, using a stack of open widgets and a list of created ones. A push
 * finds the database row, picks a pooled instance or copies the template, settles the old top,
 * parents the new widget, and stacks it only after Init and Show. A pop shows the widget at index
 * 1, hides the leaving one and hands it to release, which keeps pooled widgets and destroys the
 * others. Both lists hold Refs that can outlive their widgets, so dead entries are cleared or
 * tested before use.
 */
#include "ui/widget/WidgetManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/MorvikMethod.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/UITween.h"
#include "ui/widget/Widget.h"

namespace Orvane::Widget {

ENGINE_CLASS(WidgetManager, engine::Behaviour, "Orvane.Widget.WidgetManager") {
    c.method("ClearNullItems", &WidgetManager::ClearNullItems);
    c.method("UnWindStack", &WidgetManager::UnWindStack);
}

namespace {
std::string game_time() { return engine::text::to_text(static_cast<float>(engine::Time::time())); }
} // namespace

void WidgetManager::awake() {
    wSingleton<WidgetManager>::awake();
    // A parent already assigned wins; the tag lookup is only the fallback.
    if (!m_parent) {
        if (engine::GameObject* parent = engine::GameObject::find_with_tag("Parent")) m_parent = parent->transform();
        else engine::log_error("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
    }
    m_stack.clear();
}

void WidgetManager::log_missing_template(WidgetName id) {
    engine::log_error("<color=red>Can't find the template of target widget:</color> " + to_text(id));
}

std::shared_ptr<WidgetDatabase> WidgetManager::Database() {
    // A load that yields nothing is not remembered, so the next call tries again.
    if (!m_database) m_database = engine::Engine::current().resources().load<WidgetDatabase>("WidgetDatabase");
    return m_database;
}

// Returns a copy of the row. An empty result means either no database, which is logged here, or no
// row for the id, which is left for the caller to report.
std::optional<WidgetData> WidgetManager::GetWidgetData(WidgetName id) {
    auto database = Database();
    if (!database) {
        log_missing_template(id);
        return std::nullopt;
    }
    for (const auto& row : database->database)
        if (row.Id == id) return row;
    return std::nullopt;
}

std::string WidgetManager::GetPerfabPath(WidgetName id) {
    auto row = GetWidgetData(id);
    return row ? row->perfabPath : std::string();
}

// Removing dead entries shifts the indices behind them, so an index taken before this call may
// name another widget afterwards.
void WidgetManager::ClearNullItems() {
    MorvikMethod::ClearNullItem(m_stack);
    MorvikMethod::ClearNullItem(m_pooledWidgets);
}

Widget* WidgetManager::GetWidget(WidgetName name) const {
    for (const auto& w : m_stack)
        if (w && w->Id() == name) return w.get();
    return nullptr;
}

Widget* WidgetManager::GetWidget(int index) const {
    // An empty stack fails this test for index 0, which is how GetTopWidget comes to return null.
    if (index < 0 || index >= nowStackSize()) return nullptr;
    return m_stack[static_cast<std::size_t>(index)].get();
}

Widget* WidgetManager::GetTopWidget() const { return GetWidget(0); }

bool WidgetManager::CheckTopWidget(WidgetName id) const {
    Widget* top = GetTopWidget();
    if (!top) return false;
    if (top->Id() == id) return true;
    // A composite on top answers to two ids: its own, tested above, and that of its current
    // element.
    if (auto* composite = dynamic_cast<CompositieWidget*>(top)) return composite->currentElement.id == id;
    return false;
}

Widget* WidgetManager::GetPooledWidget(WidgetName name) const {
    for (const auto& w : m_pooledWidgets)
        if (w && w->Id() == name) return w.get();
    return nullptr;
}

engine::Transform* WidgetManager::TopAvailableParent() {
    MorvikMethod::ClearNullItem(additionParent);
    // Walks from the most recently added canvas back. Inactive ones are skipped but stay listed,
    // so they can serve again once active.
    for (auto it = additionParent.rbegin(); it != additionParent.rend(); ++it)
        if ((*it)->game_object()->active_in_hierarchy()) return (*it)->transform();
    return m_parent.get();
}

// --- pushes ----------------------------------------------------------------------------

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                            bool firstChild, bool isPlayShowTween) {
    engine::log_info("start Push" + to_text(id) + " --> Time :" + game_time());
    ClearNullItems();
    // Pushing the id already on top changes nothing: the flags are ignored and no report line is
    // written. Calling through front() relies on ClearNullItems having just run.
    if (!m_stack.empty() && m_stack.front()->Id() == id) return m_stack.front().get();

    auto row = GetWidgetData(id);
    if (!row) {
        // GetWidgetData has already logged a missing database, so only a missing row is logged
        // here.
        if (Database()) log_missing_template(id);
        return nullptr;
    }

    // The widget to show: a pooled instance, or a new one from the row's
    // template, which must exist and carry a widget before anything changes.
    Widget* widget = GetPooledWidget(id);
    // The created list also holds unpooled widgets, which may still be playing their hide tween
    // before being destroyed. Those must not be reused, so a new instance is made instead.
    if (widget && !widget->IsPoolOnLoad()) widget = nullptr;
    engine::GameObject* original = nullptr;
    if (!widget) {
        // Checked before the old top is touched, so a failed push leaves the stack as it was.
        original = engine::Engine::current().resources().load_template(row->perfabPath);
        if (!original || !original->get_component<Widget>()) {
            engine::log_error("<color=red>The template of the widget has no widget component:</color> " +
                              to_text(id) + " -> \"" + row->perfabPath + "\"");
            return nullptr;
        }
    }

    if (!m_stack.empty()) {
        Widget* top = m_stack.front().get();
        // A dialog replaces a dialog even when lastActive is true. With the default flags, a
        // dialog pushed over a plain widget leaves that widget at index 1, while one pushed over
        // another dialog hides it and takes it off the stack.
        const bool hide_top = !lastActive || (row->dialogWidget && top->IsDialogWidget());
        if (hide_top) top->Hide(isPlayHideTween);
        if (auto* group = top->CanvasGroup()) group->set_interactable(lastInteractive);
        if (hide_top) m_stack.erase(m_stack.begin());
    }

    if (!widget) {
        engine::GameObject* copy = engine::instantiate(*original);
        widget = copy->get_component<Widget>();
        // The row's flags and the id are set before Init and Show, so both run on a fully
        // identified widget.
        widget->set_IsPoolOnLoad(row->PoolOnLoad);
        widget->set_IsDialogWidget(row->dialogWidget);
        widget->set_Id(id);
        m_pooledWidgets.emplace_back(widget);
    }

    // A widget with its own canvas is not reparented; its canvas becomes a candidate parent for
    // later widgets.
    if (auto* canvas = widget->get_component<engine::Canvas>()) additionParent.emplace_back(canvas);
    else widget->transform()->set_parent(TopAvailableParent(), false);

    if (firstChild) widget->transform()->set_as_first_sibling();
    else widget->transform()->set_as_last_sibling();

    // Init and Show may destroy the widget, so the Ref is tested after each of them. During both
    // calls the widget is not yet on the stack, and GetTopWidget still gives the one below.
    engine::Ref<Widget> pushed(widget);
    widget->Init();
    if (pushed) widget->Show(isPlayShowTween);
    if (!pushed) return nullptr;
    m_stack.insert(m_stack.begin(), pushed);
    engine::report_event("widget " + to_text(id) + " pushed");
    return widget;
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    WidgetName target = id;
    // The composite stands in only when the id has no row. For example, CompositeShops with
    // GoldShopPanel pushes GoldShopPanel itself if it has a row, else CompositeShops, which is
    // then switched to GoldShopPanel.
    if (compositieId != WidgetName::None && !GetWidgetData(id)) target = compositieId;
    Widget* pushed = Push(target, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
    // Also reached when the composite was already on top: the inner push returns it unchanged and
    // only its tab switches.
    if (pushed && target == compositieId && target != id) {
        if (auto* composite = dynamic_cast<CompositieWidget*>(pushed))
            composite->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
        else
            engine::log_error("<color=red>The widget is not a composite widget:</color> " + to_text(compositieId));
    }
    return pushed;
}

Widget* WidgetManager::Push(const WidgetPushData* data) { return data ? data->Push() : nullptr; }

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Widget* WidgetManager::PushWidgets(const std::vector<WidgetName>& ids) { return PushWidgets(true, false, false, true, ids); }

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                                   const std::vector<WidgetName>& ids) {
    Widget* last = nullptr;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // With three ids and isPlayShowTween true, the pushes get true, true, false. A single id
        // is therefore shown without a tween.
        const bool show = i + 1 < ids.size() ? isPlayShowTween : false;
        last = Push(ids[i], false, lastActive, lastInteractive, firstChild, show);
    }
    return last;
}

void WidgetManager::PushWidgets(const std::vector<WidgetPushData>& datas) {
    // Runs over a copy, so a push that changes the caller's list cannot upset the loop.
    for (const auto& data : std::vector<WidgetPushData>(datas)) data.Push();
}

// --- pops --------------------------------------------------------------------------------

void WidgetManager::remove_created(const Widget* widget) {
    auto it = std::find_if(m_pooledWidgets.begin(), m_pooledWidgets.end(),
                           [widget](const engine::Ref<Widget>& w) { return w.refers_to(widget); });
    if (it != m_pooledWidgets.end()) m_pooledWidgets.erase(it);
}

// Expects Hide to have been called already, since the destruction is tied to the end of the tween.
// Pooled widgets return early and stay in the created list for the next push.
void WidgetManager::release(Widget* widget) {
    if (widget->IsPoolOnLoad()) return;
    engine::Ref<WidgetManager> self(this);
    engine::Ref<Widget> target(widget);
    // The callback may run much later, so it holds Refs and copes with the manager or the widget
    // being gone by then.
    auto destroy = [self, target] {
        if (self) self->remove_created(target.get());
        if (target) target->DestroyWidget();
    };
    if (UITween* tween = widget->UITweens()) tween->OverCallBack = destroy;
    else destroy();
}

void WidgetManager::Pop(bool isPlayShowTween) {
    ClearNullItems();
    if (m_stack.empty()) {
        engine::log_info("<color=red>There is no more Widget in stack:</color>");
        return;
    }
    if (m_stack.size() >= 2) {
        Widget* second = m_stack[1].get();
        // A widget below that is not a dialog appears without a tween, even when one was asked
        // for.
        second->Show(isPlayShowTween && second->IsDialogWidget());
    }
    // The Ref and the id are taken first because Hide or release may destroy the widget, while the
    // id is still needed for the report.
    engine::Ref<Widget> top = m_stack.front();
    const WidgetName id = top->Id();
    top->Hide(true);
    if (top) release(top.get());
    m_stack.erase(m_stack.begin());
    engine::report_event("widget " + to_text(id) + " popped");
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (m_stack.empty()) {
        engine::log_info("<color=red>There is no more item in stack:</color>");
        return;
    }
    if (m_stack.size() >= 2)
        if (Widget* second = m_stack[1].get()) second->Show(isPlayShowTween);
    engine::Ref<Widget> widget(GetWidget(id));
    if (!widget) {
        engine::log_info("<color=red>There is no Active Widget by this Id:</color> " + to_text(id));
        return;
    }
    widget->Hide(true);
    if (widget) release(widget.get());
    // Searched for only now, since the widget may stand at any depth.
    auto it = std::find(m_stack.begin(), m_stack.end(), widget);
    if (it != m_stack.end()) m_stack.erase(it);
    engine::report_event("widget " + to_text(id) + " popped");
}

void WidgetManager::SetPopOver(WidgetName id) {
    if (m_stack.empty()) {
        engine::log_info("<color=red>There is no more item in stack:</color>");
        return;
    }
    engine::Ref<Widget> widget(GetWidget(id));
    if (!widget) {
        engine::log_info("<color=red>There is no Active Widget by this Id:</color> " + to_text(id));
        return;
    }
    // Neither shows the widget below nor calls release, so the object survives in the created
    // list.
    widget->Hide(false);
    auto it = std::find(m_stack.begin(), m_stack.end(), widget);
    if (it != m_stack.end()) m_stack.erase(it);
    engine::report_event("widget " + to_text(id) + " popped");
}

void WidgetManager::UnWindStack() {
    // Stacked widgets come from the created list, so destroying that list covers the stack too.
    // The copy keeps the loop valid if DestroyWidget leads to changes in the list.
    for (const auto& w : std::vector<engine::Ref<Widget>>(m_pooledWidgets))
        if (w) w->DestroyWidget();
    m_stack.clear();
    m_pooledWidgets.clear();
}

void WidgetManager::UpdateWidget(WidgetName name) {
    // Does nothing when the id is not on the stack.
    if (Widget* widget = GetWidget(name)) widget->UpdateWidget();
}

} // namespace Orvane::Widget

#pragma once
// A scene with a widget stack: the canvas tagged "Parent", a WidgetManager, and
// a widget database whose rows the tests add together with their templates.
// Every template widget counts its Init calls and fades in and out over 0.5 s
// with its canvas group; composite templates carry two tabs.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/UITween.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetManager.h"

namespace ui_tests {

using Orvane::Widget::CompositieWidget;
using Orvane::Widget::Widget;
using Orvane::Widget::WidgetManager;
using Orvane::Widget::WidgetName;
using WTween = Orvane::Widget::UITween;

// A widget that counts the pushes that initialised it.
class CountingWidget : public Widget {
    ENGINE_COMPONENT(CountingWidget)
public:
    int inits = 0;
    void Init() override { ++inits; }
};

class WidgetFixture : public UiFixture {
protected:
    WidgetFixture() : database(std::make_shared<WidgetDatabase>()) {
        engine().resources().register_asset("WidgetDatabase", database);
        manager = GameObject("UI")->add_component<WidgetManager>();
    }

    // Adds a row and a template "Widgets/<name>" for it.
    void AddWidget(WidgetName id, bool pooled, bool dialog = false, bool own_canvas = false) {
        const std::string path = "Widgets/" + Orvane::Widget::to_text(id);
        database->Add({id, path, pooled, dialog});
        engine().resources().register_template(path, [own_canvas](engine::GameObject& root) {
            BuildPanel(root, own_canvas);
            root.add_component<CountingWidget>();
        });
    }

    // A composite with the tabs ShopPanle and GoldShopPanel (neither has a row of its own).
    void AddComposite(WidgetName id, bool pooled) {
        const std::string path = "Widgets/" + Orvane::Widget::to_text(id);
        database->Add({id, path, pooled, false});
        engine().resources().register_template(path, [](engine::GameObject& root) {
            BuildPanel(root, false);
            auto* composite = root.add_component<CompositieWidget>();
            for (WidgetName tab : {WidgetName::ShopPanle, WidgetName::GoldShopPanel}) {
                const std::string name = Orvane::Widget::to_text(tab);
                engine::GameObject* content = engine::GameObject::create(name, root.transform());
                BuildPanel(*content, false);
                auto* widget = content->add_component<Widget>();
                engine::GameObject* button_object = engine::GameObject::create(name + "Button", root.transform());
                button_object->add_component<engine::RectTransform>();
                auto* button = button_object->add_component<ThreeStateButton>();
                button->selectedObj = engine::GameObject::create("SelectedImage", button_object->transform());
                button->unSelectedObj = engine::GameObject::create("UnselectedImage", button_object->transform());
                composite->tabWidgets.push_back({tab, button, widget});
            }
        });
    }

    static void BuildPanel(engine::GameObject& root, bool own_canvas) {
        root.add_component<engine::RectTransform>();
        if (own_canvas) root.add_component<engine::Canvas>();
        auto* tween = root.add_component<WTween>();
        tween->tweenType = WTween::UITweenType::CanvasGroupAlpha;
        tween->startAlpha = 0;
        tween->showTargetAlpha = 1;
        tween->hideAlpha = 0;
    }

    static float Alpha(Widget* w) { return w->get_component<engine::CanvasGroup>()->alpha(); }
    static int Inits(Widget* w) { return static_cast<CountingWidget*>(w)->inits; }
    std::vector<WidgetName> Stack() const {
        std::vector<WidgetName> ids;
        for (const auto& w : manager->m_stack) ids.push_back(w ? w->Id() : WidgetName::None);
        return ids;
    }

    std::shared_ptr<WidgetDatabase> database;
    WidgetManager* manager = nullptr;
};

} // namespace ui_tests

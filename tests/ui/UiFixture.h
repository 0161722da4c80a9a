#pragma once
// A fresh engine with an 800 x 600 screen and a canvas tagged "Parent", frames
// of 0.1 s, and helpers that build UI objects and record the show and hide
// messages the tween components send.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace ui_tests {

// Records "TAVOUIShow" / "TAVOUIHide" with the unscaled time they arrived at.
class MessageLog : public engine::Behaviour {
    ENGINE_COMPONENT(MessageLog)
public:
    std::vector<std::string> messages;
    std::vector<double> times;
    void OnShowMessage() { note("TAVOUIShow"); }
    void OnHideMessage() { note("TAVOUIHide"); }

private:
    void note(const char* m) {
        messages.emplace_back(m);
        times.push_back(engine::Time::unscaled_time());
    }
};

class UiFixture : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 0.1;

    UiFixture() {
        engine().screen().set_size(800, 600);
        canvas = GameObject("Canvas");
        canvas->add_component<engine::RectTransform>();
        canvas->add_component<engine::Canvas>();
        canvas->add_component<engine::GraphicRaycaster>();
        canvas->set_tag("Parent");
    }

    engine::GameObject* GameObject(const std::string& name, engine::GameObject* parent = nullptr) {
        return parent ? engine::GameObject::create(name, parent->transform()) : engine::GameObject::create(name);
    }
    // A UI rectangle under a parent (the canvas by default).
    engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = GameObject(name, parent ? parent : canvas);
        return go->add_component<engine::RectTransform>();
    }
    // A clickable image of 100 x 100 at a place on the canvas.
    engine::Image* ImageAt(const std::string& name, engine::Vector2 at, engine::GameObject* parent = nullptr) {
        engine::RectTransform* rt = Rect(name, parent);
        rt->set_size_delta({100, 100});
        rt->set_anchored_position(at);
        return rt->game_object()->add_component<engine::Image>();
    }

    void frames(int n) { run_frames(n, kFrame); }

    // Log lines written since the mark.
    void log_from_here() { log_mark_ = log().entries().size(); }
    int lines_since() { return static_cast<int>(log().entries().size() - log_mark_); }

    engine::GameObject* canvas = nullptr;

private:
    std::size_t log_mark_ = 0;
};

} // namespace ui_tests

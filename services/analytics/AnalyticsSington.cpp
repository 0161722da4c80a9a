/*
 * Keeps a component that readies the analytics SDK and survives scene loads. Sington() creates it
 * on first need; start then has the SDK check its dependencies and goes on to InitializeAnalytics
 * only on status 0.
 */
#include "services/analytics/AnalyticsSington.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/sdk/AnalyticsSdk.h"

ENGINE_CLASS(AnalyticsSington, engine::Behaviour, "AnalyticsSington") {
    c.field("dependencyStatus", &AnalyticsSington::dependencyStatus);
    c.field("analyticsInitialized", &AnalyticsSington::analyticsInitialized);
    c.method("InitializeAnalytics", &AnalyticsSington::InitializeAnalytics);
}

engine::Ref<AnalyticsSington> AnalyticsSington::_sington;

namespace {
engine::StaticReset reset_analytics_sington([] { AnalyticsSington::_sington = nullptr; });

engine::AnalyticsSdk& sdk() { return engine::Engine::current().service<engine::AnalyticsSdk>(); }
} // namespace

AnalyticsSington* AnalyticsSington::Sington() {
    if (!_sington) {
        engine::GameObject* go = engine::GameObject::create("AnalyticsSington");
        _sington = go->add_component<AnalyticsSington>();
        engine::dont_destroy_on_load(go);
    }
    return _sington.get();
}

void AnalyticsSington::start() {
    // The result may arrive after this object is gone, so the callback holds a Ref instead of a
    // raw pointer and drops the result when get() gives null.
    engine::Ref<AnalyticsSington> self(this);
    sdk().check_and_fix_dependencies([self](int status) {
        AnalyticsSington* s = self.get();
        if (!s) return;
        s->dependencyStatus = status;
        if (status == 0) s->InitializeAnalytics();
        else engine::log_error("Could not resolve all analytics dependencies: " + std::to_string(status), s);
    });
}

void AnalyticsSington::InitializeAnalytics() {
    engine::log_info("Enabling data collection.", this);
    sdk().set_analytics_collection_enabled(true);
    engine::log_info("Set user properties.", this);
    sdk().set_user_property(engine::AnalyticsSdk::kUserPropertySignUpMethod, "Google");
    sdk().set_user_id("uber_user_510");
    sdk().set_minimum_session_duration(10.0);
    sdk().set_session_timeout_duration(30.0 * 60.0);
    // Set last, so true means that all the settings above have been handed to the SDK.
    analyticsInitialized = true;
}

// Lets an instance that Sington() did not create take an empty slot, so later calls return it
// instead of creating another.
void AnalyticsSington::update() {
    if (!_sington) _sington = this;
}

/*
 * Each holder that awakes numbers its object, destroys the holder registered before it and takes
 * over the static reference, so the last one to awake survives.
 */
#include "services/analytics/KeepAnalyticsSingle.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"

ENGINE_CLASS(KeepAnalyticsSingle, engine::Behaviour, "KeepAnalyticsSingle") {}

engine::Ref<KeepAnalyticsSingle> KeepAnalyticsSingle::KeepAnalyticsSingleInstance;
int KeepAnalyticsSingle::count = 0;

namespace {
engine::StaticReset reset_keep_analytics([] {
    KeepAnalyticsSingle::KeepAnalyticsSingleInstance = nullptr;
    KeepAnalyticsSingle::count = 0;
});
} // namespace

void KeepAnalyticsSingle::awake() {
    // The count does not drop when a holder is destroyed: a second holder named "Stats" becomes
    // "Stats_2".
    ++count;
    game_object()->set_name(game_object()->name() + "_" + std::to_string(count));
    KeepAnalyticsSingle* old = KeepAnalyticsSingleInstance.get();
    // The self test keeps a holder that is already registered from destroying its own object.
    if (old && old != this) {
        old->game_object()->set_name(old->game_object()->name() + "_Destroyed");
        engine::destroy(old->game_object());
    }
    KeepAnalyticsSingleInstance = this;
}

void KeepAnalyticsSingle::update() { nowInstance = KeepAnalyticsSingleInstance; }

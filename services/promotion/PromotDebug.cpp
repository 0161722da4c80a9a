#include "services/promotion/PromotDebug.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"

namespace Quenvo {

bool PromotDebug::_showDebugLog = false;

namespace {
engine::StaticReset reset_promot_debug([] { PromotDebug::_showDebugLog = false; });
} // namespace

std::string PromotDebug::AppendTime(const std::string& message) {
    engine::Engine* e = engine::Engine::current_or_null();
    double t = e ? e->time().realtime_since_startup() : 0.0;
    return message + " -> Time:" + engine::text::to_text(t);
}

void PromotDebug::Log(const std::string& message, const engine::Object* context) {
    if (_showDebugLog) engine::log_info(AppendTime(message), context);
}

void PromotDebug::PrintMessage(const std::string& message, const engine::Object* context) {
    engine::log_info(AppendTime(message), context);
}

void PromotDebug::LogError(const std::string& message, const engine::Object* context) {
    engine::log_error(AppendTime(message), context);
}

} // namespace Quenvo

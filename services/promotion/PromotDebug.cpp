/*
 * Sends the promotion code's messages to the engine log, first masking "sign=" values and then
 * adding the time since startup. Log depends on _showDebugLog, while PrintMessage and LogError
 * write regardless of it.
 */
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

// Without a running engine the time is given as 0, so logging still works then.
std::string PromotDebug::AppendTime(const std::string& message) {
    engine::Engine* e = engine::Engine::current_or_null();
    double t = e ? e->time().realtime_since_startup() : 0.0;
    return message + " -> Time:" + engine::text::to_text(t);
}

// Copies the text but puts "****" for each value after "sign=", up to a separator or the end:
// "a?sign=xyz&b=1" becomes "a?sign=****&b=1". An empty value gets no stars.
std::string PromotDebug::MaskSign(const std::string& text) {
    static const std::string key = "sign=";
    std::string out;
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(key, from);
        if (at == std::string::npos) break;
        std::size_t value = at + key.size();
        std::size_t end = text.find_first_of("& \t\r\n\"'#", value);
        if (end == std::string::npos) end = text.size();
        out.append(text, from, value - from);
        if (end > value) out += "****";
        from = end;
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string PromotDebug::Excerpt(const std::string& text) {
    if (text.size() <= kExcerptBytes) return text;
    std::size_t cut = kExcerptBytes;
    // Not inside a character of several bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

void PromotDebug::Log(const std::string& message, const engine::Object* context) {
    if (_showDebugLog) engine::log_info(AppendTime(MaskSign(message)), context);
}

void PromotDebug::PrintMessage(const std::string& message, const engine::Object* context) {
    engine::log_info(AppendTime(MaskSign(message)), context);
}

void PromotDebug::LogError(const std::string& message, const engine::Object* context) {
    engine::log_error(AppendTime(MaskSign(message)), context);
}

} // namespace Quenvo

#pragma once
// The cross-promotion library's log: switchable information lines (Log),
// lines always written (PrintMessage) and error lines (LogError); every line
// ends with " -> Time:" and the real seconds since start-up. No line carries
// a request's signature.

#include <cstddef>
#include <string>

namespace engine {
class Object;
}

namespace Quenvo {

class PromotDebug {
public:
    static bool _showDebugLog;
    static constexpr const char* WaitForLastOneRequest = "Wait For Last One Request";
    static constexpr const char* HasDisablePromot = "Has Disable Promot";
    static constexpr const char* HasReachTheEnd = "Has Reach The End";

    static bool showDebugLog() { return _showDebugLog; }
    static void SetDebug(bool flag) { _showDebugLog = flag; }

    static void Log(const std::string& message, const engine::Object* context = nullptr);
    static void PrintMessage(const std::string& message, const engine::Object* context = nullptr);
    static void LogError(const std::string& message, const engine::Object* context = nullptr);
    static std::string AppendTime(const std::string& message);

    // The text with the value of every "sign=" query key replaced by "****".
    // Every line of this log goes through it.
    static std::string MaskSign(const std::string& text);
    // At most the first kilobyte of a reply for a log line or failure text,
    // with the whole length said when it was cut.
    static std::string Excerpt(const std::string& text);
    static constexpr std::size_t kExcerptBytes = 1024;
};

} // namespace Quenvo

#pragma once
// The cross-promotion library's log: switchable information lines (Log),
// lines always written (PrintMessage) and error lines (LogError); every line
// ends with " -> Time:" and the real seconds since start-up.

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
};

} // namespace Quenvo

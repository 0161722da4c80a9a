#pragma once
// The developer console: a one-line text bar along the bottom of the hint
// overlay, built at run time on first use and kept across scene loads, with
// two tables of named commands (without argument, and with one 32-bit
// integer). A typed line is a name, or a name, a space and a whole number; it
// runs only what the tables hold, and the result shows as a coloured hint. A
// line with more than one argument is refused with the command's usage.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

namespace KeshHintInfo {

class ConsoleCenter : public engine::Behaviour {
    ENGINE_COMPONENT(ConsoleCenter)
public:
    using ConsoleCall = std::function<void()>;
    using ConsoleCall_Int = std::function<void(int)>;

    // Name to command, in the order of registration.
    static std::vector<std::pair<std::string, ConsoleCall>> consoleAllOrderFunction;
    static std::vector<std::pair<std::string, ConsoleCall_Int>> consoleAllOrderFunction_int;
    static engine::Ref<engine::InputField> inputField;
    static engine::Ref<ConsoleCenter> _Instance;

    static ConsoleCenter* Instance();

    // A taken name keeps its first command.
    static void RegisterCallFunction(const std::string& key, ConsoleCall call);
    static void RegisterCallFunction(const std::string& key, ConsoleCall_Int call);

    void InitialConsole();
    // Runs a registered command; std::out_of_range for a name the table lacks.
    static void CallOrder(const std::string& name);
    static void CallOrder(const std::string& name, int value);
    void PrintAllOrder();
    void ReviseSize();

    void ShowConsole();
    void HideConsole();
    // Runs the line typed into the bar.
    void InputOrder();
    // Runs one line as if it had been typed.
    void RunLine(const std::string& line);
    static bool isNumber(const std::string& text);

    void on_enable() override;

private:
    bool initialised_ = false;
};

} // namespace KeshHintInfo

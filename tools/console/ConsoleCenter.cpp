/*
 * Builds the command bar on the hint overlay and turns typed text into calls. Closing the bar
 * sends its text through InputOrder to RunLine, which checks the words against the two command
 * tables and runs the match through CallOrder; refusals, failures and successes come back as
 * hints. The tables, the field and the instance are static, so other code can register commands
 * before the bar exists. The console's own commands join them when the component is first enabled.
 */
#include "tools/console/ConsoleCenter.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hints/HintInfoManage.h"

namespace KeshHintInfo {

ENGINE_CLASS(ConsoleCenter, engine::Behaviour, "KeshHintInfo.ConsoleCenter") {
    c.method("PrintAllOrder", &ConsoleCenter::PrintAllOrder);
    c.method("ReviseSize", &ConsoleCenter::ReviseSize);
    c.method("ShowConsole", &ConsoleCenter::ShowConsole);
    c.method("HideConsole", &ConsoleCenter::HideConsole);
}

// A name may stand in both tables; the number of words typed then decides which command runs.
std::vector<std::pair<std::string, ConsoleCenter::ConsoleCall>> ConsoleCenter::consoleAllOrderFunction;
std::vector<std::pair<std::string, ConsoleCenter::ConsoleCall_Int>> ConsoleCenter::consoleAllOrderFunction_int;
engine::Ref<engine::InputField> ConsoleCenter::inputField;
engine::Ref<ConsoleCenter> ConsoleCenter::_Instance;

namespace {
// The tables live as long as the process; a new engine (a test) starts them afresh.
engine::StaticReset reset_console([] {
    ConsoleCenter::consoleAllOrderFunction.clear();
    ConsoleCenter::consoleAllOrderFunction_int.clear();
    ConsoleCenter::inputField = nullptr;
    // Once this is null, the next Instance call builds a new bar.
    ConsoleCenter::_Instance = nullptr;
});

const engine::Color kRed(1, 0, 0, 1);
const engine::Color kGreen(0.45f, 1, 0.3f, 1);

// Linear search by exact name, case included; gives the table's end when nothing matches.
template <typename Table>
auto Find(Table& table, const std::string& name) {
    return std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == name; });
}

engine::Text* ChildText(engine::GameObject* parent, const std::string& name, const std::string& text,
                        engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Color colour) {
    engine::GameObject* go = engine::GameObject::create(name, parent->transform());
    auto* rect = go->add_component<engine::RectTransform>();
    rect->set_anchors(anchorMin, anchorMax);
    rect->set_anchored_position({10, -3.5f});
    rect->set_size_delta({10, -3.5f});
    auto* label = go->add_component<engine::Text>();
    label->set_font(engine::Engine::current().resources().load<engine::Font>(HintInfoManage::HintFontPath));
    label->set_text(text);
    label->set_color(colour);
    label->set_alignment(engine::TextAnchor::MiddleLeft);
    // Keeps the label from taking pointer events meant for the field behind it.
    label->set_raycast_target(false);
    return label;
}
} // namespace

// Builds the bar while _Instance is empty and otherwise returns the one it holds. A new bar is
// still inactive, so ShowConsole has to follow before it can be seen.
ConsoleCenter* ConsoleCenter::Instance() {
    if (_Instance) return _Instance.get();
    HintInfoManage* overlay = HintInfoManage::Instance();
    engine::GameObject* go = engine::GameObject::create("Kesh控制台");
    // Inactive while it is put together, so on_enable waits until the finished bar is first shown.
    go->set_active(false);
    _Instance = go->add_component<ConsoleCenter>();
    // The field needs a raycaster on the overlay to receive the pointer; the check avoids adding a
    // second one.
    if (!overlay->get_component<engine::GraphicRaycaster>()) overlay->game_object()->add_component<engine::GraphicRaycaster>();
    auto* rect = go->add_component<engine::RectTransform>();
    go->add_component<engine::Image>()->set_color(engine::Color(0.1f, 0.1f, 0.1f, 1));
    inputField = go->add_component<engine::InputField>();
    go->transform()->set_parent(overlay->transform(), false);
    // Stretched between the bottom corners, a width delta of 0 means the overlay's full width,
    // while 30 is the height itself.
    rect->set_anchors({0, 0}, {1, 0});
    rect->set_anchored_position({0, 15});
    rect->set_size_delta({0, 30});
    engine::log_info("当前宽度:" + std::to_string(static_cast<int>(rect->size_delta().x)));
    engine::Text* placeholder =
        ChildText(go, "Placeholder", "输入命令:", {0.5f, 0}, {0.5f, 0}, engine::Color(1, 1, 1, 0.5f));
    engine::Text* display = ChildText(go, "InputOrder", "", {0, 0}, {1, 1}, engine::Color(1, 1, 1, 1));
    inputField->set_text_component(display);
    inputField->set_placeholder(placeholder);
    return _Instance.get();
}

// Enabling happens each time the bar is shown again. The flag limits the registration to the first
// time; repeats would be refused and logged as failures.
void ConsoleCenter::on_enable() {
    if (initialised_) return;
    initialised_ = true;
    InitialConsole();
}

void ConsoleCenter::RegisterCallFunction(const std::string& key, ConsoleCall call) {
    if (Find(consoleAllOrderFunction, key) != consoleAllOrderFunction.end()) {
        engine::log_info("注册命令函数失败:" + key);
        return;
    }
    consoleAllOrderFunction.emplace_back(key, std::move(call));
    engine::log_info("成功注册命令函数:" + key);
}

// Looks only in the integer table, so a name already used by a plain command is accepted here.
// Unlike the plain overload, it refuses a taken name without a log line.
void ConsoleCenter::RegisterCallFunction(const std::string& key, ConsoleCall_Int call) {
    if (Find(consoleAllOrderFunction_int, key) != consoleAllOrderFunction_int.end()) return;
    consoleAllOrderFunction_int.emplace_back(key, std::move(call));
    engine::log_info("成功注册命令函数:" + key);
}

// A command registered earlier under one of these names stays in force, since the first one wins.
void ConsoleCenter::InitialConsole() {
    RegisterCallFunction("Clean", ConsoleCall([] { HintInfoManage::CleanHint(); }));
    // The tables can outlive this component, so the commands hold a reference they can test
    // instead of a bare this.
    engine::Ref<ConsoleCenter> self(this);
    RegisterCallFunction("Help", ConsoleCall([self] {
                             if (self) self->PrintAllOrder();
                         }));
    RegisterCallFunction("ReSize", ConsoleCall([self] {
                             if (self) self->ReviseSize();
                         }));
}

void ConsoleCenter::CallOrder(const std::string& name) {
    auto it = Find(consoleAllOrderFunction, name);
    if (it == consoleAllOrderFunction.end()) throw std::out_of_range("no command " + name);
    ConsoleCall call = it->second;  // a command may register others
    call();
}

void ConsoleCenter::CallOrder(const std::string& name, int value) {
    auto it = Find(consoleAllOrderFunction_int, name);
    if (it == consoleAllOrderFunction_int.end()) throw std::out_of_range("no command " + name);
    // Copied as above: if the command registers another, the vector may grow and the iterator
    // would dangle during the call.
    ConsoleCall_Int call = it->second;
    call(value);
}

// The numbering runs on from one table into the next: after four plain commands the first integer
// command is number 5.
void ConsoleCenter::PrintAllOrder() {
    int counter = 1;
    for (const auto& e : consoleAllOrderFunction)
        HintInfoManage::ShowHint("命令" + std::to_string(counter++) + ": " + e.first);
    for (const auto& e : consoleAllOrderFunction_int)
        HintInfoManage::ShowHint("命令" + std::to_string(counter++) + ": " + e.first);
}

void ConsoleCenter::ReviseSize() {
    auto* rect = get_component<engine::RectTransform>();
    if (!rect) return;
    rect->set_anchored_position({175, 15});
    rect->set_size_delta({175, 30});
}

void ConsoleCenter::ShowConsole() {
    // The object has to be active before its field can take the input focus.
    game_object()->set_active(true);
    if (inputField) inputField->activate_input_field();
}

// Closing also submits. The line must run before the field is cleared below, or there would be
// nothing left to read.
void ConsoleCenter::HideConsole() {
    game_object()->set_active(false);
    InputOrder();
    if (!inputField) return;
    inputField->deactivate_input_field();
    inputField->set_text_without_notify("");
    inputField->force_label_update();
}

void ConsoleCenter::InputOrder() {
    if (!inputField || inputField->text().empty()) return;
    // Copied and cleared before the run, so a command that hides the console itself finds an empty
    // field and the line does not run twice.
    const std::string line = inputField->text();
    inputField->set_text_without_notify("");
    RunLine(line);
}

// Accepts digits only: "007" passes, while "-5", "+5", "1.5" and the empty string do not.
bool ConsoleCenter::isNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks the name, the number of words, whether the command fits that number, the digits and the
// range, in this order. The first check that fails shows one red hint and nothing runs.
void ConsoleCenter::RunLine(const std::string& line) {
    if (line.empty()) return;
    // Words are split at runs of spaces: "AddCoins  250" is a name and one number.
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < line.size();) {
        // The last word has no space after it; find then gives npos, which min cuts to the line's
        // length so that the loop ends.
        const std::size_t at = std::min(line.find(' ', start), line.size());
        // An empty word between two spaces is dropped. In the example above, at is 8, then 9 with
        // start also 9, then 13, which leaves "AddCoins" and "250".
        if (at > start) parts.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    // A line of spaces alone ends here without a hint.
    if (parts.empty()) return;
    const std::string& name = parts[0];
    // The name first: an unknown command is named as such, whatever follows it.
    const bool plain = Find(consoleAllOrderFunction, name) != consoleAllOrderFunction.end();
    const bool takesNumber = Find(consoleAllOrderFunction_int, name) != consoleAllOrderFunction_int.end();
    if (!plain && !takesNumber) {
        HintInfoManage::ShowHint("Error!不存在该指令->" + name, kRed, 5);
        return;
    }
    const std::string usage = "usage: " + name + (takesNumber ? " <n>" : "");
    if (parts.size() > 2) {
        // A command takes one number at most: more is refused, not cut.
        HintInfoManage::ShowHint("Error! Too many arguments; " + usage, kRed, 5);
        return;
    }
    if (parts.size() == 2 && !takesNumber) {
        HintInfoManage::ShowHint("Error! " + name + " takes no number; " + usage, kRed, 5);
        return;
    }
    if (parts.size() == 1 && !plain) {
        HintInfoManage::ShowHint("Error! " + name + " needs a number; " + usage, kRed, 5);
        return;
    }
    int value = 0;
    if (parts.size() == 2) {
        const std::string& argument = parts[1];
        if (!isNumber(argument)) {
            HintInfoManage::ShowHint("Error!附带参数不是整数!", kRed, 5);
            return;
        }
        // Digits alone can still overflow: 2147483647 is read, 2147483648 sets an error code and
        // is refused.
        const auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
        if (ec != std::errc() || end != argument.data() + argument.size()) {
            HintInfoManage::ShowHint("Error! " + argument + " is larger than a 32-bit whole number", kRed, 5);
            return;
        }
    }
    // Exceptions derived from std::exception become hints; others pass on to the caller.
    try {
        if (parts.size() == 2) CallOrder(name, value);
        else CallOrder(name);
    } catch (const std::exception& e) {
        // The command ran and failed: it says why, in its own words.
        HintInfoManage::ShowHint("Error! " + name + " failed: " + e.what(), kRed, 5);
        return;
    }
    HintInfoManage::ShowHint("执行命令: " + line, kGreen, 5);
}

} // namespace KeshHintInfo

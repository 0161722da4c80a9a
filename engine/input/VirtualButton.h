#pragma once
// A named virtual button of the on-screen controls, registered like a
// VirtualAxis. Pressing and releasing a registered button also marks the
// frame's down and up edges in the registry.

#include <string>

namespace engine {

class VirtualInput;

class VirtualButton {
public:
    explicit VirtualButton(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool held() const { return held_; }
    void pressed();
    void released();
    bool registered() const { return registry_ != nullptr; }

private:
    friend class VirtualInput;
    std::string name_;
    bool held_ = false;
    VirtualInput* registry_ = nullptr;
};

} // namespace engine

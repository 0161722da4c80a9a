#pragma once
// A named virtual axis of the on-screen controls. A control makes one, keeps
// it, registers it with the virtual-input registry while it writes the axis
// and unregisters it when it stops; reads by name answer the registered
// axis's value. Updating an axis that is not registered changes only the
// handle itself.

#include <string>

namespace engine {

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float value() const { return value_; }
    // Any value (tilt axes are not clamped).
    void update(float value) { value_ = value; }
    bool registered() const { return registered_; }

private:
    friend class VirtualInput;
    std::string name_;
    float value_ = 0.0f;
    bool registered_ = false;
};

} // namespace engine

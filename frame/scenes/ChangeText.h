#pragma once
// A tip line that cycles through its strings: it starts at a random one and
// shows the next every `changetime` seconds of scaled time, fading each in
// over 0.5 s. With no strings it shows nothing and schedules nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class ChangeText : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeText)
public:
    ChangeText() = default;

    std::vector<std::string> strs;
    std::int32_t nowIndex = 0;
    float changetime = 2;

    void Change();
    void start() override;
};

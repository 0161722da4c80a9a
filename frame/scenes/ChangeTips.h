#pragma once
// A tip picture that cycles through its sprites: it starts at a random one and
// shows the next in tipsImage every `changetime` seconds of scaled time,
// fading each in over 0.5 s. With no sprites it shows nothing and schedules nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

class ChangeTips : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeTips)
public:
    ChangeTips() = default;

    std::int32_t nowIndex = 0;
    float changetime = 2;
    engine::Ref<engine::Image> tipsImage;
    std::vector<std::shared_ptr<engine::Sprite>> tipsSprite;

    void Change();
    void start() override;
};

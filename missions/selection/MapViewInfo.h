#pragma once
// The large preview of the selected map: its picture, name and lock (grey,
// fully opaque, while locked).

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}

class MapViewInfo : public engine::Behaviour {
    ENGINE_COMPONENT(MapViewInfo)
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;

    void Show(const std::shared_ptr<engine::Sprite>& picture, const std::string& showName, bool locked);
};

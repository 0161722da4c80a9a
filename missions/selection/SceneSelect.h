#pragma once
// The map screen: one card per map row of "SceneData", in key order, the
// chosen map's description, and buttons to shake the chosen card, go back
// to the title or go on to the garage.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Notification;
class Text;
}
class LevelListMaker;
class SceneButton;

class SceneSelect : public engine::Behaviour {
    ENGINE_COMPONENT(SceneSelect)
public:
    engine::Ref<LevelListMaker> sceneCreator;
    engine::Ref<SceneButton> nowButton;
    engine::Ref<engine::Text> info;

    void start() override;
    void on_destroy() override;
    void FreashInfo(const engine::Notification& notification);
    void Sake();
    void OnBack();
    void OnNext();
};

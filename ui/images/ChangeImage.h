#pragma once
// Images grouped by a type name that switch between an active and an inactive
// look: ChangeImageState activates the member of a group with the given name
// and deactivates the others, each playing or hiding its global tween.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Sprite;
} // namespace engine

class ChangeImage : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeImage)
public:
    // A registered member. A destroyed member stays in its group with the name,
    // tween id and state it had: it changes no sprite but still plays its tween.
    struct Member {
        engine::Ref<ChangeImage> component;
        std::string ImageName;
        std::string UiAimaName;
        bool isActivate = false;
    };
    // Every registered member by group, in order of registration; never trimmed.
    static std::map<std::string, std::vector<std::shared_ptr<Member>>> allChangeImage;

    std::string TypeName;
    std::string ImageName;
    std::string UiAimaName;
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> ActivateImage;
    std::shared_ptr<engine::Sprite> NoActivateImage;
    engine::Ref<engine::Button> button;
    bool isActivate = false;
    bool isImageChange = false;
    // Kept with the component; nothing raises it.
    engine::Event<> ClickEvent;

    static void AddChangeImage(const std::string& typename_, ChangeImage* changeImage);
    static void ChangeImageState(const std::string& typename_, const std::string& showName);
    void AddToGroupChangeImage();
    void SetImage(bool bol);

    void awake() override;
    void on_destroy() override;

private:
    std::shared_ptr<Member> member_;
};

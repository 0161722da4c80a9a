/*
 * Switches groups of images between two looks by name. On awake a component registers under its
 * TypeName; ChangeImageState then walks that group and has each live member compare its name and
 * swap sprite and tween through SetImage. The map holds shared Member records rather than the
 * components, so a record outlasts its component and later switches work from the record alone.
 */
#include "ui/images/ChangeImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(ChangeImage, engine::Behaviour, "ChangeImage") {
    c.field("TypeName", &ChangeImage::TypeName);
    c.field("ImageName", &ChangeImage::ImageName);
    c.field("UiAimaName", &ChangeImage::UiAimaName);
    c.field("isActivate", &ChangeImage::isActivate);
    c.field("isImageChange", &ChangeImage::isImageChange);
    c.method("SetImage", &ChangeImage::SetImage);
}

std::map<std::string, std::vector<std::shared_ptr<ChangeImage::Member>>> ChangeImage::allChangeImage;

namespace {
engine::StaticReset reset_groups([] { ChangeImage::allChangeImage.clear(); });
}

void ChangeImage::awake() {
    // TypeName has to be set by now: with an empty one the component joins no group here.
    AddToGroupChangeImage();
    engine::Image* image = get_component<engine::Image>();
    if (!image) image = game_object()->add_component<engine::Image>();
    _image = image;
    engine::Button* own_button = get_component<engine::Button>();
    if (!own_button) own_button = game_object()->add_component<engine::Button>();
    button = own_button;
}

void ChangeImage::AddToGroupChangeImage() {
    if (!TypeName.empty()) AddChangeImage(TypeName, this);
}

void ChangeImage::AddChangeImage(const std::string& typename_, ChangeImage* changeImage) {
    if (!changeImage) return;
    // One record serves all the groups a component joins. A record that points to a different
    // component is replaced, so two components never share a state.
    if (!changeImage->member_ || changeImage->member_->component.get() != changeImage) {
        changeImage->member_ = std::make_shared<Member>();
        changeImage->member_->component = changeImage;
    }
    allChangeImage[typename_].push_back(changeImage->member_);
}

void ChangeImage::on_destroy() {
    if (!member_) return;
    // While the component lives its own fields count; the record receives them only here, for
    // switches after its end.
    member_->ImageName = ImageName;
    member_->UiAimaName = UiAimaName;
    member_->isActivate = isActivate;
}

void ChangeImage::ChangeImageState(const std::string& typename_, const std::string& showName) {
    engine::log_info("变化状态" + showName);
    auto group = allChangeImage.find(typename_);
    if (group == allChangeImage.end()) {
        engine::log_error("不存在该类型--->" + typename_);
        return;
    }
    // A member may register more members while it switches: walk a copy.
    const std::vector<std::shared_ptr<Member>> members = group->second;
    for (const auto& member : members) {
        if (ChangeImage* live = member->component.get()) {
            live->SetImage(live->ImageName == showName);
            continue;
        }
        const bool bol = member->ImageName == showName;
        if (member->isActivate == bol) continue;
        if (bol)
            UITween::ShowTween(member->UiAimaName);
        else
            UITween::HideTween(member->UiAimaName);
        member->isActivate = bol;
    }
}

void ChangeImage::SetImage(bool bol) {
    // A repeated state neither swaps the sprite nor plays the tween again, so a member registered
    // twice in a group reacts once.
    if (isActivate == bol) return;
    if (_image && isImageChange) {
        _image->set_sprite(bol ? ActivateImage : NoActivateImage);
        // Fits the rectangle to the new sprite, as the two looks may differ in size.
        _image->set_native_size();
    }
    if (bol)
        UITween::ShowTween(UiAimaName);
    else
        UITween::HideTween(UiAimaName);
    isActivate = bol;
}

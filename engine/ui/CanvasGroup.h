#pragma once
// Alpha, interactability and raycast blocking for an object and everything
// below it. The effective values of an object combine the enabled groups on it
// and on its parents, up to and including the first group that ignores its
// parents: alphas multiply; interactable and blocks_raycasts hold only when
// every such group says so. A group that does not block raycasts lets pointer
// events through to what lies below; a group that is not interactable keeps
// its buttons and toggles from reacting (they still catch the pointer).

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha() const { return alpha_; }
    void set_alpha(float alpha);
    bool interactable() const { return interactable_; }
    void set_interactable(bool value);
    bool blocks_raycasts() const { return blocks_raycasts_; }
    void set_blocks_raycasts(bool value) { blocks_raycasts_ = value; }
    bool ignore_parent_groups() const { return ignore_parent_groups_; }
    void set_ignore_parent_groups(bool value);

    bool is_raycast_location_valid(Vector2) const override { return blocks_raycasts_; }

    static float effective_alpha(const GameObject& object);
    static bool effective_interactable(const GameObject& object);
    static bool effective_blocks_raycasts(const GameObject& object);

    void on_enable() override;
    void on_disable() override;

private:
    // Buttons and toggles below re-evaluate their look.
    void notify_selectables();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocks_raycasts_ = true;
    bool ignore_parent_groups_ = false;
};

} // namespace engine

/*
 * Plays the school cut-scene as a level step through a chain of callbacks. MissionStart calls
 * PlaySchoolAnim, whose fade callbacks first start the animation and then its event; the
 * animation's end arrives in FinishEvent, which completes the step. The engine button's state is
 * saved in MissionStart and put back in FinishEvent, on both sides only while the engine has not
 * been started.
 */
#include "missions/nodes/InitLevelDataNode.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/school/FinishSchool.h"
#include "missions/school/FinishSchoolAnimationPoint.h"
#include "ui/hints/HintInfoManage.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(InitLevelDataNode, MissionNode, "InitLevelDataNode") {
    c.field("SchoolAnimationIndex", &InitLevelDataNode::SchoolAnimationIndex);
    c.field("enginButtonState", &InitLevelDataNode::enginButtonState);
    c.method("PlaySchoolAnim", &InitLevelDataNode::PlaySchoolAnim);
    c.method("FinishEvent", &InitLevelDataNode::FinishEvent);
}

void InitLevelDataNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(SchoolAnimationIndex, "SchoolAnimationIndex");
}

void InitLevelDataNode::MissionStart() {
    MissionNode::MissionStart();
    // Cleared on each start, so that a step run again can also finish again.
    finished_ = false;
    PlaySchoolAnim();
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (rule && !rule->enginIsStart && rule->enginButton) {
        // Read before the button is hidden; the other way round FinishEvent would restore it as
        // hidden every time.
        enginButtonState = rule->enginButton->game_object()->active_self();
        rule->enginButton->game_object()->set_active(false);
    }
}

void InitLevelDataNode::PlaySchoolAnim() {
    UITween::ShowTween("UIControl");
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->set_CarControl(false);
    // The callbacks test this Ref before touching the node, which may be gone by the time they
    // run.
    engine::Ref<InitLevelDataNode> self(this);
    KeshHintInfo::HintInfoManage::PlayBlackEffect(
        [self] {
            if (!self) return;
            FinishSchool* school = FinishSchool::single.get();
            if (!school || school->schoolPoints.empty()) {
                engine::log_error("Level step " + self->nodeName + ": the scene has no school cut-scene; the level goes on",
                                  self.get());
                // The tween is already on and driving already off here, so the fallback goes
                // through FinishEvent, which deals with both, and not straight to MissionComplete.
                self->FinishEvent();
                return;
            }
            school->PlayAnimation(self->game_object(), [self] {
                if (self) self->FinishEvent();
            });
        },
        [self] {
            if (!self) return;
            // The first callback may have taken the fallback and started nothing, so the school is
            // looked up again and isPlay checked.
            if (FinishSchool* school = FinishSchool::single.get(); school && school->isPlay) school->PlayEvent();
        },
        1.0f, 0.5f);
}

void InitLevelDataNode::FinishEvent() {
    // The cut-scene ends once; a late second end leaves the level as it is.
    if (finished_ || !isActive) return;
    // Set before the calls below, so that one of them leading back here is stopped by the test
    // above.
    finished_ = true;
    CarParkGameRule* rule = CarParkGameRule::single.get();
    // Before the engine button the engine gate keeps holding the vehicle.
    if (rule && rule->enginIsStart) rule->set_CarControl(true);
    UITween::HideTween("UIControl");
    if (rule && !rule->enginIsStart && rule->enginButton)
        rule->enginButton->game_object()->set_active(enginButtonState);
    if (rule) rule->ResetTime();
    MissionComplete();
}

// Appends to upPosition without clearing it, so a second call lists the same places again.
void InitLevelDataNode::GetPos() {
    for (engine::Transform* t : game_object()->get_components_in_children<engine::Transform>(true))
        if (t != transform()) upPosition.push_back(t->position());
}

// Tops up the stored positions: with 3 in upPosition and num 5 it adds 2; with 6 and num 5 it adds
// none and returns all 6. Added places stay in upPosition for later calls.
std::vector<engine::Vector3> InitLevelDataNode::GetRandomVector(int num) {
    engine::Random& rng = engine::Engine::current().random();
    const engine::Vector3 p = transform()->position();
    while (static_cast<int>(upPosition.size()) < num)
        upPosition.push_back({p.x + static_cast<float>(rng.range(-1, 1)), p.y, p.z + static_cast<float>(rng.range(-3, 3))});
    return upPosition;
}

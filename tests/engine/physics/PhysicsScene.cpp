/*
 * Gives Recorder its engine class definition under the name "PhysicsTestRecorder".
 */
#include "PhysicsScene.h"

namespace physics_test {

ENGINE_CLASS(Recorder, engine::Behaviour, "PhysicsTestRecorder") {}

} // namespace physics_test

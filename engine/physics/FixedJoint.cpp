/*
 * Gives FixedJoint its component entry under Joint; kind() sets it apart.
 */
#include "engine/physics/FixedJoint.h"

namespace engine {

ENGINE_CLASS(FixedJoint, Joint, "FixedJoint") {}

} // namespace engine

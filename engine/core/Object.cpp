#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
// Process-wide and never reset: ids stay unique across engines and scene loads.
ObjectId next_instance_id() {
    static std::atomic<ObjectId> next{0};
    return ++next;
}
} // namespace

Object::Object() : life_(std::make_shared<Life>()), instance_id_(next_instance_id()) { life_->id = instance_id_; }

Object::Object(const Object&) : Object() {}

Object::~Object() { life_->alive = false; }

} // namespace engine

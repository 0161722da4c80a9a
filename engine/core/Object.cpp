#include "engine/core/Object.h"

namespace engine {

namespace {
std::int64_t next_instance_id() {
    static std::int64_t next = 0;
    return ++next;
}
} // namespace

Object::Object() : life_(std::make_shared<Life>()), instance_id_(next_instance_id()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { life_->alive = false; }

} // namespace engine

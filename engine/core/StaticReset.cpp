/*
 * Collects reset callbacks in a function-local list, which exists as soon as the first static
 * StaticReset object registers, whatever file it is in.
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace

StaticReset::StaticReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void StaticReset::run_all() {
    for (auto& r : resets()) r();
}

} // namespace engine

/*
 * Keeps one process-wide collector pointer, null until something sets it.
 */
#include "engine/core/Ref.h"

namespace engine::detail {

RefCollector*& RefCollector::active() {
    static RefCollector* current = nullptr;
    return current;
}

} // namespace engine::detail

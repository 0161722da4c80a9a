/*
 * Holds the one ENGINE_CLASS definition of CountingWidget, outside the header that both test files
 * include.
 */
#include "tests/ui/widget/WidgetFixture.h"

namespace ui_tests {

ENGINE_CLASS(CountingWidget, Widget, "CountingWidget") {}

} // namespace ui_tests

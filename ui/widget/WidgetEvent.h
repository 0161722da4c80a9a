#pragma once
// A parameterless event of a widget, with listeners from its object template
// or added by code.

#include "engine/core/Event.h"

namespace Orvane::Widget {

using WidgetEvent = engine::Event<>;

} // namespace Orvane::Widget

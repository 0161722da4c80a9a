/*
 * Binds the message names to the log's handlers, so that senders reach them by string.
 */
#include "tests/ui/UiFixture.h"

namespace ui_tests {

ENGINE_CLASS(MessageLog, engine::Behaviour, "MessageLog") {
    c.method("TAVOUIShow", &MessageLog::OnShowMessage);
    c.method("TAVOUIHide", &MessageLog::OnHideMessage);
}

} // namespace ui_tests

#pragma once
// The contact-information panel: opened from the template "InfoContact",
// closed by its own button, and its contact text copied to the clipboard.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class FillInfo : public engine::Behaviour {
    ENGINE_COMPONENT(FillInfo)
public:
    engine::Ref<engine::Text> contactText;

    void OpenInfo();
    void ClosePanel();
    void CopyToBoard();
};

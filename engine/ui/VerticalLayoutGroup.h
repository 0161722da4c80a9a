#pragma once
// Lays the children out in a column, top to bottom (see HorizontalOrVerticalLayoutGroup.h).

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    void calculate_layout_input_horizontal() override;
    void calculate_layout_input_vertical() override;
    void set_layout_horizontal() override;
    void set_layout_vertical() override;
};

} // namespace engine

#pragma once
// The project's input axes by name. The on-screen controls register
// "Horizontal", "Vertical" and "Jump"; the others are the input settings'
// standard axes.

#include "engine/catalog/CatalogEntries.h"

class SRInput {
public:
    SRInput() = delete;
    using Entry = engine::catalog::InputAxisEntry;

    static inline const Entry Horizontal{"Horizontal"};
    static inline const Entry Vertical{"Vertical"};
    static inline const Entry Fire1{"Fire1"};
    static inline const Entry Fire2{"Fire2"};
    static inline const Entry Fire3{"Fire3"};
    static inline const Entry Jump{"Jump"};
    static inline const Entry Mouse_X{"Mouse X"};
    static inline const Entry Mouse_Y{"Mouse Y"};
    static inline const Entry Mouse_ScrollWheel{"Mouse ScrollWheel"};
    static inline const Entry Submit{"Submit"};
    static inline const Entry Cancel{"Cancel"};
    static inline const Entry LeftVertical{"LeftVertical"};
    static inline const Entry LeftHorizontal{"LeftHorizontal"};
};

#pragma once
// A cube texture (reflection probes, a camera's render to cubemap). Headless it
// holds its size, format and mip flag, and counts the renders into it.

#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class Cubemap : public Asset {
public:
    Cubemap(std::string name, int size, TextureFormat format = TextureFormat::RGB24, bool mipmaps = false)
        : Asset(std::move(name)), size_(size > 0 ? size : 0), format_(format), mipmaps_(mipmaps) {}

    int size() const { return size_; }
    TextureFormat format() const { return format_; }
    bool has_mipmaps() const { return mipmaps_; }
    // Renders made into it, and the faces of the last one (bit i = face i, 63 = all six).
    int render_count() const { return render_count_; }
    int last_face_mask() const { return last_face_mask_; }
    void note_render(int face_mask) {
        ++render_count_;
        last_face_mask_ = face_mask;
    }

private:
    int size_;
    TextureFormat format_;
    bool mipmaps_;
    int render_count_ = 0;
    int last_face_mask_ = 0;
};

} // namespace engine

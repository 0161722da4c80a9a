#pragma once
// The base of everything drawn: the enabled flag, the material slots and the
// visibility that the cameras give it. Headless nothing is drawn; the values
// are kept and read back.
//
// Materials: shared_materials() are the slots as assigned (shared with other
// renderers). material() / materials() give this renderer copies of its own,
// made on first use and named base + " (Instance)"; a material assigned with
// set_material / set_materials is taken as this renderer's own as it is.
//
// Visibility: each frame, in the render pass, a renderer is visible when it
// is enabled, on an active object, and inside the view of at least one
// enabled camera whose culling mask holds its layer (within the camera's far
// plane, or the layer's cull distance when that is set). When that changes,
// its object receives the message "OnBecameVisible" or "OnBecameInvisible".
// The pass works out only what can be observed (see RenderSystem): reading
// is_visible() gives the same verdict either way.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer : public Component {
    ENGINE_ABSTRACT_COMPONENT(Renderer)
public:
    static constexpr const char* kBecameVisible = "OnBecameVisible";
    static constexpr const char* kBecameInvisible = "OnBecameInvisible";

    const std::vector<std::shared_ptr<Material>>& shared_materials() const { return materials_; }
    void set_shared_materials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> shared_material() const;
    void set_shared_material(std::shared_ptr<Material> material);

    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void set_materials(std::vector<std::shared_ptr<Material>> materials);

    bool is_visible() const;
    // The box in the object's own frame that the cameras test.
    virtual Bounds local_bounds() const { return {}; }

    void awake() override;

    // The render pass's verdict (sends the messages on a change).
    void set_visible(bool visible);

protected:
    Renderer() = default;
    // A copy shares the materials; it makes its own copies on first use.
    Renderer(const Renderer& other);

private:
    std::shared_ptr<Material> owned(std::size_t slot);
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    // Worked out by RenderSystem: the verdict and the pass that gave it.
    friend class RenderSystem;
    // One made after a pass is not seen until the next one judges it.
    static std::uint64_t latest_pass();
    mutable bool visible_ = false;
    mutable std::uint64_t pass_ = latest_pass();
};

} // namespace engine

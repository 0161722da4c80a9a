/*
 * Gives the scene a framebuffer of its own size and stretches the result onto the target. scaled()
 * works out a size, prepare() returns the framebuffer to draw into and present() copies it across.
 * release() needs the GL context current, as the destructor frees no GL objects.
 */
#include "engine/render/SceneScaler.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

namespace engine {

SceneScaler::~SceneScaler() = default;  // the renderer releases the GL objects while its context lives

int SceneScaler::scaled(int size, float scale) {
    // Written as a negation so that NaN also falls back to full size, as do zero, negative scales
    // and those from 1 up.
    if (!(scale > 0.0f) || scale >= 1.0f) return std::max(1, size);
    // 1080 at 0.75 gives 810; 1 at 0.25 rounds to 0 and is lifted to 1, as a side must not vanish.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

unsigned SceneScaler::prepare(int width, int height) {
    // This early return binds nothing, whereas the path below leaves the framebuffer bound, so
    // callers should bind the result themselves.
    if (fbo_ && width == width_ && height == height_) return fbo_;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    // A resize gives the same renderbuffers new storage, discarding their old contents.
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    width_ = width;
    height_ = height;
    return fbo_;
}

void SceneScaler::present(unsigned target, int target_width, int target_height) const {
    if (!fbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Blits obey the scissor test, so a leftover rectangle would cut the picture. It stays off
    // afterwards.
    glDisable(GL_SCISSOR_TEST);
    // Colour only: OpenGL rejects linear filtering when depth or stencil is copied too.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, target_width, target_height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void SceneScaler::release() {
    if (!fbo_) return;
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second release() do nothing and let prepare() start afresh.
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

} // namespace engine

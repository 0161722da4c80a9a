/*
 * Brings up EGL without a window and binds an OpenGL 3.3 core context that has no surface of its
 * own. create() goes from the extension check to the display and then to the context, and
 * make_current() and the destructor go by the stored handles to know how far it got.
 */
#include "engine/render/OffscreenContext.h"

#include <epoxy/egl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Prints the low 16 bits as four digits: 0x3001 is read at shifts 12, 8, 4 and 0, giving 3, 0, 0,
// 1.
std::string hex(EGLint code) {
    static const char* digits = "0123456789abcdef";
    std::string s = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) s += digits[(code >> shift) & 0xf];
    return s;
}
} // namespace

OffscreenContext::~OffscreenContext() {
    if (!display_) return;
    auto display = static_cast<EGLDisplay>(display_);
    // Unbound first, because EGL puts off destroying a context for as long as it is current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    // The display stays initialised: EGL hands the same one to the next context,
    // and the driver stays loaded for the rest of the process.
}

bool OffscreenContext::create() {
    if (context_) return true;
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        log_error("Offscreen rendering needs EGL's surfaceless platform (Mesa), which this system lacks");
        return false;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        log_error("Offscreen rendering: EGL did not start (" + hex(eglGetError()) + ")");
        return false;
    }
    // Stored before the context exists, so a failure below leaves display_ set and context_ null;
    // valid() stays false and create() can be called again.
    display_ = display;
    // EGL's default API is OpenGL ES, so desktop OpenGL must be chosen before the context is made.
    eglBindAPI(EGL_OPENGL_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        log_error("Offscreen rendering: no OpenGL 3.3 context (" + hex(eglGetError()) + ")");
        return false;
    }
    context_ = context;
    make_current();
    return true;
}

void OffscreenContext::make_current() {
    if (context_)
        eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                       static_cast<EGLContext>(context_));
}

} // namespace engine

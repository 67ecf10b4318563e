/*
 * Lets an event loop sleep on a window's X connection and a second descriptor at once, and reads
 * the desktop's text scale over a short-lived connection of its own.
 */
#include "engine/sdl/X11Wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <poll.h>

#include <cstdlib>

namespace engine {

void* X11DisplayOf(SDL_Window* window) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) == SDL_TRUE && wm.subsystem == SDL_SYSWM_X11) {
        return wm.info.x11.display;
    }
    return nullptr;
}

void X11WaitFor(void* display, int wakeFd, int milliseconds) {
    auto* x = static_cast<Display*>(display);
    // Buffered requests must go out before the sleep, or the events they cause would not come to
    // end it. XPending also sees events already in Xlib's queue, which poll on the socket would
    // miss.
    XFlush(x);
    if (XPending(x) > 0) {
        return;
    }
    pollfd waits[2] = {{ConnectionNumber(x), POLLIN, 0}, {wakeFd, POLLIN, 0}};
    poll(waits, 2, milliseconds);
}

float X11ResourceScale() {
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) {
        return 0;
    }
    float scale = 0;
    if (char* resources = XResourceManagerString(x)) {
        XrmInitialize();
        if (XrmDatabase database = XrmGetStringDatabase(resources)) {
            char* type = nullptr;
            XrmValue value{};
            if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) == True && value.addr != nullptr) {
                // A value of 144 gives 1.5.
                scale = static_cast<float>(std::atof(value.addr)) / 96.0f;
            }
            XrmDestroyDatabase(database);
        }
    }
    XCloseDisplay(x);
    return scale;
}

}  // namespace engine

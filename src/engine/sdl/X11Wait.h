#pragma once

struct SDL_Window;

namespace engine {

// The X connection of a window on X, or null on any other window system.
void* X11DisplayOf(SDL_Window* window);
// Waits until the X connection has something to read, wakeFd is readable, or milliseconds pass;
// returns at once when events are already queued. X's own headers stay in this file.
void X11WaitFor(void* display, int wakeFd, int milliseconds);
// The desktop's text scale as X resources give it (Xft.dpi over 96), or 0 when none is set or there
// is no X display.
float X11ResourceScale();

}  // namespace engine

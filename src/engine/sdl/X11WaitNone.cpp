// Where there is no X (a browser page): no X connection to sleep on; the caller sleeps in slices.
#include "engine/sdl/X11Wait.h"

namespace engine {

void* X11DisplayOf(SDL_Window*) { return nullptr; }

void X11WaitFor(void*, int, int) {}

float X11ResourceScale() { return 0; }

}  // namespace engine

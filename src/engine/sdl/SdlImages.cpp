/*
 * Moves pictures between PNG files and the engine's tightly packed four-byte pixels, through SDL
 * surfaces in one shared pixel format. Each surface is freed before a later failure is thrown, and
 * decoding may happen on any thread.
 */
#include "engine/sdl/SdlImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>
#include <thread>
#include <stdexcept>

#include "engine/res/Resources.h"

namespace engine {

namespace {
// SDL keeps its error text per thread, and a thread SDL did not start must free that itself.
const std::thread::id kStartingThread = std::this_thread::get_id();

// The caller has already copied SDL's message into text, so the thread's error storage can go. The
// starting thread's is left to SDL.
ResourceError DecodeError(const std::string& text) {
    if (std::this_thread::get_id() != kStartingThread) {
        SDL_TLSCleanup();
    }
    return ResourceError(text);
}
}  // namespace

PixelImage DecodeImageFile(const std::filesystem::path& file) {
    // Images may be decoded on a thread of their own, so the decoder is started once, whichever first.
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG); });
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        throw DecodeError("cannot read image " + file.string() + ": " + IMG_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        throw DecodeError("cannot convert image " + file.string() + ": " + SDL_GetError());
    }
    PixelImage image(rgba->w, rgba->h);
    // Row by row, because a surface's rows may be padded. At width 3 with a pitch of 16, row 2
    // starts at byte 32 in the surface but 24 in the image.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.bytes().data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y * rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

void SavePng(const PixelImage& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels, so freeing it leaves them alone. The const_cast
    // holds because saving only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.bytes().data()), image.width(), image.height(), 32, image.width() * 4,
        SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
    const int saved = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

}  // namespace engine

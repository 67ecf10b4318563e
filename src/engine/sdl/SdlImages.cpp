/*
 * Converts between image files and PixelImage through temporary SDL surfaces, with four bytes per
 * pixel and no gaps between rows on the PixelImage side. Each surface is freed before its function
 * returns or throws.
 */
#include "engine/sdl/SdlImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "engine/res/Resources.h"

namespace engine {

PixelImage DecodeImageFile(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        throw ResourceError("cannot read image " + file.string() + ": " + IMG_GetError());
    }
    // One fixed format whatever the file holds, so the copy below can count on four bytes per
    // pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        throw ResourceError("cannot convert image " + file.string() + ": " + SDL_GetError());
    }
    PixelImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, since a surface's pitch may be larger than its width times 4.
        std::memcpy(image.bytes().data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y * rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

void SavePng(const PixelImage& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels, so image must outlive it; freeing it leaves them
    // alone.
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

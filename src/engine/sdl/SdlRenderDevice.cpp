#include "engine/sdl/SdlRenderDevice.h"

#include "engine/platform/FileWrites.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool Whole(float v) { return std::abs(v - std::round(v)) < 1e-3f; }

// A text rendered to a texture.
class SdlTextImage final : public TextImage {
public:
    SdlTextImage(SDL_Texture* texture, int width, int height) : m_texture(texture), m_width(width), m_height(height) {}
    ~SdlTextImage() override { SDL_DestroyTexture(m_texture); }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    SDL_Texture* texture() const { return m_texture; }

private:
    SDL_Texture* m_texture;
    int m_width;
    int m_height;
};

constexpr long kEvictAfterFrames = 600;
// On a surface that keeps its frames, a picture stretched to at least kLargeStretched pixels, or
// drawn whole, is stretched once to each size it is drawn at and then copied: a plain copy keeps
// its pixels under a scissor, and costs a third to a half of a stretched one. (The small parts of
// an atlas, the tiles of a crest in a scrolling list, would be stretched again at every move: their
// sizes change by a pixel as they move.) The copies kept take at most kMostStretchedBytes; past
// it, those drawn longest ago go first. A large one keeps only the sizes drawn this frame (a
// growing picture is stretched again each frame); a small one keeps each.
constexpr long kLargeStretched = 128 * 128;
constexpr std::size_t kMostStretchedBytes = 24u << 20;

// Destroys the textures of a cache not drawn for kEvictAfterFrames.
template <class Cache>
void EvictUnused(Cache& cache, long frame) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

// The part of a picture in white, keeping its alpha: what a silhouette draws.
std::vector<std::uint8_t> Whitened(const PixelImage& image, const SDL_Rect& part) {
    std::vector<std::uint8_t> white(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h) * 4);
    for (int y = 0; y < part.h; ++y) {
        const std::uint8_t* row = image.bytes().data() +
                                  (static_cast<std::size_t>(part.y + y) * static_cast<std::size_t>(image.width()) +
                                   static_cast<std::size_t>(part.x)) * 4;
        std::uint8_t* out = white.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(part.w) * 4;
        for (int x = 0; x < part.w; ++x) {
            out[x * 4] = out[x * 4 + 1] = out[x * 4 + 2] = 255;
            out[x * 4 + 3] = row[x * 4 + 3];
        }
    }
    return white;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, bool keepsFrames)
    : m_renderer(renderer), m_keepsFrames(keepsFrames) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Texture* target)
    : SdlRenderDevice(renderer, true) {
    m_target = target;
}

std::vector<std::uint32_t> SdlRenderDevice::ReadPixels() {
    if (m_target != nullptr) {
        SDL_SetRenderTarget(m_renderer, m_target);
    }
    const Vec2 s = size();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(s.x) * static_cast<std::size_t>(s.y));
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             static_cast<int>(s.x) * 4) != 0) {
        pixels.clear();
    }
    if (m_target != nullptr) {
        SDL_SetRenderTarget(m_renderer, nullptr);
    }
    return pixels;
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [key, cached] : m_textures) {
        SDL_DestroyTexture(cached.texture);
    }
    for (auto& [key, cached] : m_stretched) {
        SDL_DestroyTexture(cached.texture);
    }
    if (m_turnedTexture != nullptr) {
        SDL_DestroyTexture(m_turnedTexture);
    }
    DropBackdrop();
    for (auto& [key, font] : m_fonts) {
        TTF_CloseFont(font);
    }
}

Vec2 SdlRenderDevice::size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderDevice::ShowOnly(const std::vector<PixelRect>& areas) {
    m_showOnly.clear();
    for (const PixelRect& area : areas) {
        if (!area.empty()) {
            m_showOnly.push_back({area.x, area.y, area.width, area.height});
        }
    }
}

void SdlRenderDevice::BeginFrame(Color clear) {
    m_showOnly.clear();
    BeginKeptFrame();
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
}

void SdlRenderDevice::BeginKeptFrame() {
    if (m_target != nullptr) {
        SDL_SetRenderTarget(m_renderer, m_target);
    }
    ++m_frame;
    ResetClips();
}

void SdlRenderDevice::ResetClips() {
    m_clips.clear();
    m_hasScissor = false;
    ApplyClip();
}

bool SdlRenderDevice::BeginBackdrop(Color clear) {
    if (!m_keepsFrames) {
        return false;
    }
    const Vec2 s = size();
    const int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
    if (m_backdrop != nullptr && (m_backdropWidth != w || m_backdropHeight != h)) {
        DropBackdrop();
    }
    if (m_backdrop == nullptr) {
        // In the screen's own format, so that drawing on it blends as drawing on the screen does.
        SDL_Window* window = SDL_RenderGetWindow(m_renderer);
        const Uint32 argb = SDL_PIXELFORMAT_ARGB8888;
        const Uint32 format = window != nullptr && m_target == nullptr ? SDL_GetWindowPixelFormat(window) : argb;
        m_backdrop = SDL_CreateTexture(m_renderer, format == SDL_PIXELFORMAT_UNKNOWN ? argb : format,
                                       SDL_TEXTUREACCESS_TARGET, w, h);
        if (m_backdrop == nullptr) {
            return false;
        }
        SDL_SetTextureBlendMode(m_backdrop, SDL_BLENDMODE_NONE);
        m_backdropWidth = w;
        m_backdropHeight = h;
    }
    if (SDL_SetRenderTarget(m_renderer, m_backdrop) != 0) {
        return false;
    }
    ResetClips();
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
    return true;
}

void SdlRenderDevice::EndBackdrop() {
    SDL_RenderFlush(m_renderer);
    SDL_SetRenderTarget(m_renderer, m_target);
    ResetClips();
}

void SdlRenderDevice::CopyBackdrop(PixelRect area) {
    if (m_backdrop == nullptr || m_clipEmpty) {
        return;
    }
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderCopy(m_renderer, m_backdrop, &rect, &rect);
}

void SdlRenderDevice::DropBackdrop() {
    if (m_backdrop != nullptr) {
        SDL_DestroyTexture(m_backdrop);
        m_backdrop = nullptr;
        m_backdropWidth = m_backdropHeight = 0;
    }
}

void SdlRenderDevice::SetScissor(const PixelRect* area) {
    m_hasScissor = area != nullptr;
    if (area != nullptr) {
        m_scissor = {area->x, area->y, std::max(0, area->width), std::max(0, area->height)};
    }
    ApplyClip();
}

void SdlRenderDevice::ClearArea(PixelRect area, Color clear) {
    if (m_clipEmpty) {
        return;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(m_renderer, &mode);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderFillRect(m_renderer, &rect);
    SDL_SetRenderDrawBlendMode(m_renderer, mode);
}

void SdlRenderDevice::EndFrame() {
    if (m_target != nullptr) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        return;
    }
    // A capture asked for by the game tells it how it went; one asked for by the command line (no
    // done) stops the run when it fails.
    std::vector<Capture> captures = std::move(m_captures);
    m_captures.clear();
    for (const Capture& capture : captures) {
        if (!capture.done) {
            SaveScreenshot(capture.path);
            continue;
        }
        bool written = true;
        try {
            SaveScreenshot(capture.path);
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
            written = false;
        }
        capture.done(written);
    }
    // A software window's pixels are the window's surface: a frame that changed a few areas sends
    // the display those alone, not the whole window again.
    SDL_Window* window = m_keepsFrames ? SDL_RenderGetWindow(m_renderer) : nullptr;
    const std::vector<SDL_Rect> areas = std::exchange(m_showOnly, {});
    if (window != nullptr && !areas.empty() && SDL_RenderFlush(m_renderer) == 0 &&
        SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size())) == 0) {
        // shown
    } else {
        SDL_RenderPresent(m_renderer);
    }
    if (m_turnedTexture != nullptr && m_frame - m_turnedUsed > kEvictAfterFrames) {
        SDL_DestroyTexture(m_turnedTexture);
        m_turnedTexture = nullptr;
        m_turnedWidth = m_turnedHeight = 0;
        m_tinted = {};
        m_tintedKey = {};
    }
    EvictUnused(m_stretched, m_frame);
    KeepStretchedWithinBudget();
    EvictUnused(m_textures, m_frame);
}

SDL_Texture* SdlRenderDevice::TextureFor(const PixelImage& image, bool pointFilter, bool silhouette) {
    CachedTexture& cached = m_textures[{image.id(), pointFilter, silhouette}];
    cached.lastUsed = m_frame;
    if (cached.texture != nullptr && cached.version == image.version()) {
        return cached.texture;
    }
    if (cached.texture == nullptr) {
        cached.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           std::max(1, image.width()), std::max(1, image.height()));
        if (cached.texture == nullptr) {
            Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
            m_textures.erase({image.id(), pointFilter, silhouette});
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, pointFilter ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    if (silhouette) {
        const std::vector<std::uint8_t> white = Whitened(image, {0, 0, image.width(), image.height()});
        SDL_UpdateTexture(cached.texture, nullptr, white.data(), image.width() * 4);
    } else {
        SDL_UpdateTexture(cached.texture, nullptr, image.bytes().data(), image.width() * 4);
    }
    cached.version = image.version();
    return cached.texture;
}

void SdlRenderDevice::KeepStretchedWithinBudget() {
    // A copy's size on the screen is the last two of its key.
    const auto bytesOf = [](const StretchedKey& key) {
        return static_cast<std::size_t>(std::get<7>(key)) * static_cast<std::size_t>(std::get<8>(key)) * 4;
    };
    std::size_t bytes = 0;
    for (const auto& [key, cached] : m_stretched) {
        bytes += bytesOf(key);
    }
    while (bytes > kMostStretchedBytes) {
        auto oldest = m_stretched.end();
        for (auto it = m_stretched.begin(); it != m_stretched.end(); ++it) {
            if (it->second.lastUsed < m_frame && (oldest == m_stretched.end() || it->second.lastUsed < oldest->second.lastUsed)) {
                oldest = it;
            }
        }
        if (oldest == m_stretched.end()) {
            return;  // all of them are on the screen
        }
        bytes -= bytesOf(oldest->first);
        SDL_DestroyTexture(oldest->second.texture);
        m_stretched.erase(oldest);
    }
}

bool SdlRenderDevice::StretchesOnce(const SDL_Rect& src, int width, int height, int imageWidth, int imageHeight) const {
    if (src.x < 0 || src.y < 0 || src.x + src.w > imageWidth || src.y + src.h > imageHeight) {
        return false;  // texels outside the picture: the renderer's own copy
    }
    const bool whole = src.x == 0 && src.y == 0 && src.w == imageWidth && src.h == imageHeight;
    return m_keepsFrames && (src.w != width || src.h != height) &&
           (whole || static_cast<long>(width) * height >= kLargeStretched);
}

// The sizes of the picture part of key that were not drawn this frame.
void SdlRenderDevice::DropOlderSizes(const StretchedKey& key) {
    const auto part = [](const StretchedKey& k) {
        return std::make_tuple(std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k),
                               std::get<5>(k), std::get<6>(k));
    };
    StretchedKey first = key;
    std::get<7>(first) = std::get<8>(first) = std::numeric_limits<int>::min();
    for (auto it = m_stretched.lower_bound(first); it != m_stretched.end() && part(it->first) == part(key);) {
        if (it->second.lastUsed < m_frame) {
            SDL_DestroyTexture(it->second.texture);
            it = m_stretched.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlRenderDevice::StretchedFor(const PixelImage& image, bool pointFilter, bool silhouette,
                                           const SDL_Rect& src, int width, int height) {
    const auto key = std::make_tuple(image.id(), pointFilter, silhouette, src.x, src.y, src.w, src.h, width, height);
    if (static_cast<long>(width) * height >= kLargeStretched && m_stretched.find(key) == m_stretched.end()) {
        DropOlderSizes(key);
    }
    Stretched& cached = m_stretched[key];
    cached.lastUsed = m_frame;
    if (cached.texture != nullptr && cached.version == image.version()) {
        return cached.texture;
    }
    // Stretched straight into the texture's pixels; a silhouette's white copy (of the part drawn
    // only: a picture may be a whole atlas) is made first.
    std::vector<std::uint8_t> white;
    SDL_Rect from_rect = src;
    SDL_Surface* from = nullptr;
    if (silhouette) {
        white = Whitened(image, src);
        from_rect = {0, 0, src.w, src.h};
        from = SDL_CreateRGBSurfaceWithFormatFrom(white.data(), src.w, src.h, 32, src.w * 4, SDL_PIXELFORMAT_ABGR8888);
    } else {
        from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.bytes().data()), image.width(),
                                                  image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_ABGR8888);
    }
    if (cached.texture == nullptr) {
        cached.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (cached.texture != nullptr) {
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        }
    }
    SDL_Surface* to = nullptr;
    bool stretched = from != nullptr && cached.texture != nullptr && SDL_LockTextureToSurface(cached.texture, nullptr, &to) == 0;
    if (stretched) {
        stretched = (pointFilter ? SDL_SoftStretch(from, &from_rect, to, nullptr)
                                 : SDL_SoftStretchLinear(from, &from_rect, to, nullptr)) == 0;
        SDL_UnlockTexture(cached.texture);
    }
    SDL_FreeSurface(from);
    if (!stretched) {
        Log::Error(std::string("cannot stretch a picture: ") + SDL_GetError());
        if (cached.texture != nullptr) {
            SDL_DestroyTexture(cached.texture);
        }
        m_stretched.erase(key);
        return nullptr;
    }
    cached.version = image.version();
    return cached.texture;
}

namespace {

// False when a textured quad is not a copy (turned, or not on whole texels).
bool AsCopy(int width, int height, const Vertex quad[4], SdlRenderDevice::Copy& copy) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float sx = quad[0].uv.x * w, sy = quad[0].uv.y * h;
    const float sw = (quad[2].uv.x - quad[0].uv.x) * w, sh = (quad[2].uv.y - quad[0].uv.y) * h;
    if (!AxisAligned(quad) || !Whole(sx) || !Whole(sy) || !Whole(sw) || !Whole(sh) || sw <= 0 || sh <= 0) {
        return false;
    }
    copy.src = {static_cast<int>(std::round(sx)), static_cast<int>(std::round(sy)), static_cast<int>(std::round(sw)),
                static_cast<int>(std::round(sh))};
    // On whole pixels: pictures that meet (a crest's tiles) share their rounded edges, so no
    // seam opens between them at any size.
    const float x0 = PixelEdge(std::min(quad[0].position.x, quad[1].position.x));
    const float x1 = PixelEdge(std::max(quad[0].position.x, quad[1].position.x));
    const float y0 = PixelEdge(std::min(quad[0].position.y, quad[3].position.y));
    const float y1 = PixelEdge(std::max(quad[0].position.y, quad[3].position.y));
    copy.empty = x1 <= x0 || y1 <= y0;
    copy.dst = {x0, y0, x1 - x0, y1 - y0};
    copy.flip = SDL_FLIP_NONE;
    if (quad[0].position.x > quad[1].position.x) {
        copy.flip |= SDL_FLIP_HORIZONTAL;
    }
    if (quad[0].position.y > quad[3].position.y) {
        copy.flip |= SDL_FLIP_VERTICAL;
    }
    return true;
}

}  // namespace

namespace {

// A quad whose corners make a parallelogram in one colour: an image turned, scaled or sheared.
bool TurnedPicture(const Vertex quad[4]) {
    const Vec2 far{quad[1].position.x + quad[3].position.x - quad[0].position.x,
                   quad[1].position.y + quad[3].position.y - quad[0].position.y};
    const bool parallelogram = std::abs(far.x - quad[2].position.x) < 0.01f && std::abs(far.y - quad[2].position.y) < 0.01f;
    const auto same = [&](const Vertex& v) { return v.color == quad[0].color; };
    return parallelogram && std::all_of(quad, quad + 4, same);
}

// A quad of one texel of a picture in one colour: a plain square (a board's cell) is filled with
// the tinted texel, several times faster than a stretched copy on a surface.
bool OneTexel(const PixelImage& image, const SDL_Rect& src, const Vertex quad[4]) {
    if (src.w != 1 || src.h != 1 || src.x < 0 || src.y < 0 || src.x >= image.width() || src.y >= image.height()) {
        return false;
    }
    const auto same = [&](const Vertex& v) { return v.color == quad[0].color; };
    return std::all_of(quad, quad + 4, same);
}

}  // namespace

SdlRenderDevice::Way SdlRenderDevice::WayOf(int width, int height, const Vertex quad[4], const PixelImage* picture,
                                           Copy& copy) const {
    if (!AsCopy(width, height, quad, copy)) {
        // A turned picture on a surface that keeps its frames is turned whole and copied; a
        // triangle's texels are found from its cut edges.
        return picture != nullptr && m_keepsFrames && TurnedPicture(quad) ? Way::Turned : Way::Triangles;
    }
    const int w = static_cast<int>(copy.dst.w), h = static_cast<int>(copy.dst.h);
    if (copy.empty || (copy.flip == SDL_FLIP_NONE && copy.src.w == w && copy.src.h == h)) {
        return Way::Copy;
    }
    if (picture != nullptr && m_keepsFrames && OneTexel(*picture, copy.src, quad)) {
        return Way::OneTexel;
    }
    if (picture != nullptr && copy.flip == SDL_FLIP_NONE && StretchesOnce(copy.src, w, h, width, height)) {
        return Way::StretchedOnce;
    }
    return Way::StretchedCopy;
}

bool SdlRenderDevice::CutsExactly(int width, int height, const Vertex quad[4], const PixelImage* picture) const {
    Copy copy;
    // A stretched copy cut by a clip is stretched from the cut source: its texels move.
    const Way way = WayOf(width, height, quad, picture, copy);
    return way != Way::StretchedCopy && way != Way::Triangles;
}

void SdlRenderDevice::DrawTexture(SDL_Texture* texture, int width, int height, const Vertex quad[4]) {
    const SDL_Color color = ToSdl(quad[0].color);
    if (Copy copy; AsCopy(width, height, quad, copy)) {
        if (copy.empty) {
            return;
        }
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        // The plain copy where nothing is flipped: the software renderer's copy with a flip goes
        // through temporary surfaces on every draw.
        if (copy.flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(m_renderer, texture, &copy.src, &copy.dst);
        } else {
            SDL_RenderCopyExF(m_renderer, texture, &copy.src, &copy.dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(copy.flip));
        }
        return;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Vertex vertices[4];
    const bool aligned = AxisAligned(quad);
    for (int i = 0; i < 4; ++i) {
        Vec2 at = quad[i].position;
        if (aligned) {
            at = {PixelEdge(at.x), PixelEdge(at.y)};  // as above: edges that meet stay met
        }
        vertices[i] = {{at.x, at.y}, ToSdl(quad[i].color), {quad[i].uv.x, quad[i].uv.y}};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, vertices, 4, kIndices, 6);
}

void SdlRenderDevice::DrawImage(const PixelImage& image, bool pointFilter, bool silhouette, const Vertex quad[4]) {
    if (m_clipEmpty) {
        return;
    }
    Copy copy;
    const Way way = WayOf(image.width(), image.height(), quad, &image, copy);
    if (way == Way::OneTexel) {
        FillOneTexel(image, silhouette, copy, quad[0].color);
        return;
    }
    if (way == Way::StretchedOnce) {
        const int w = static_cast<int>(copy.dst.w), h = static_cast<int>(copy.dst.h);
        if (SDL_Texture* stretched = StretchedFor(image, pointFilter, silhouette, copy.src, w, h)) {
            const SDL_Color color = ToSdl(quad[0].color);
            SDL_SetTextureColorMod(stretched, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(stretched, color.a);
            SDL_RenderCopyF(m_renderer, stretched, nullptr, &copy.dst);
        }
        return;
    }
    if (way == Way::Turned) {
        DrawTurned(image, silhouette, quad);
        return;
    }
    SDL_Texture* texture = TextureFor(image, pointFilter, silhouette);
    if (texture != nullptr) {
        DrawTexture(texture, image.width(), image.height(), quad);
    }
}

// The texel tinted as a copy tints it (each channel times the tint's, over 255, rounded down),
// filled over the copy's pixels: as it is when opaque, else blended.
void SdlRenderDevice::FillOneTexel(const PixelImage& image, bool silhouette, const Copy& copy, Color tint) {
    const std::size_t at = (static_cast<std::size_t>(copy.src.y) * image.width() + copy.src.x) * 4;
    const SDL_Color mod = ToSdl(tint);
    const auto channel = [&](int i, Uint8 by) {
        const int texel = silhouette && i < 3 ? 255 : image.bytes()[at + i];
        return static_cast<Uint8>(texel * by / 255);
    };
    const Uint8 alpha = channel(3, mod.a);
    if (alpha == 0) {
        return;
    }
    const SDL_Rect rect{static_cast<int>(copy.dst.x), static_cast<int>(copy.dst.y), static_cast<int>(copy.dst.w),
                        static_cast<int>(copy.dst.h)};
    SDL_SetRenderDrawBlendMode(m_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, channel(0, mod.r), channel(1, mod.g), channel(2, mod.b), alpha);
    SDL_RenderFillRect(m_renderer, &rect);
}

// The picture's texels as ARGB with the tint's colour applied (as a copy applies it: each channel
// times the tint's, over 255; white in the tint's colour for a silhouette) and their own alpha,
// kept while the picture, the tint's colour and the silhouette stay the same.
const std::uint32_t* SdlRenderDevice::TintedTexels(const PixelImage& image, bool silhouette, SDL_Color tint) {
    const auto key = std::make_tuple(image.id(), image.version(), silhouette, tint.r, tint.g, tint.b);
    if (m_tintedKey != key || m_tinted.size() != static_cast<std::size_t>(image.width()) * image.height()) {
        m_tintedKey = key;
        m_tinted.resize(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
        const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && !silhouette;
        const std::uint8_t* p = image.bytes().data();
        for (std::uint32_t& texel : m_tinted) {
            std::uint32_t r = p[0], g = p[1], b = p[2];
            if (silhouette) {
                r = tint.r, g = tint.g, b = tint.b;
            } else if (!plain) {
                r = r * tint.r / 255, g = g * tint.g / 255, b = b * tint.b / 255;
            }
            texel = std::uint32_t{p[3]} << 24 | r << 16 | g << 8 | b;
            p += 4;
        }
    }
    return m_tinted.data();
}

// The picture turned onto a picture of the pixels it covers (within the clip and the scissor:
// each pixel is worked out from its own place alone), nearest texel each, tinted, then copied: the
// software renderer's triangles cost several times as much a pixel.
void SdlRenderDevice::DrawTurned(const PixelImage& image, bool silhouette, const Vertex quad[4]) {
    const Vec2 screen = size();
    SDL_Rect clip = m_clips.empty() ? SDL_Rect{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)}
                                    : m_clips.back();
    if (m_hasScissor && !SDL_IntersectRect(&clip, &m_scissor, &clip)) {
        return;
    }
    float x0 = quad[0].position.x, x1 = x0, y0 = quad[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, quad[i].position.x);
        x1 = std::max(x1, quad[i].position.x);
        y0 = std::min(y0, quad[i].position.y);
        y1 = std::max(y1, quad[i].position.y);
    }
    const int left = std::max(clip.x, static_cast<int>(std::floor(std::max(x0, -1e6f))));
    const int top = std::max(clip.y, static_cast<int>(std::floor(std::max(y0, -1e6f))));
    const int right = std::min(clip.x + clip.w, static_cast<int>(std::ceil(std::min(x1, 1e6f))));
    const int bottom = std::min(clip.y + clip.h, static_cast<int>(std::ceil(std::min(y1, 1e6f))));
    if (right <= left || bottom <= top || image.width() <= 0 || image.height() <= 0) {
        return;
    }
    // Screen to the quad's own axes: p = p0 + s * e1 + t * e2, s and t from 0 to 1.
    const float e1x = quad[1].position.x - quad[0].position.x, e1y = quad[1].position.y - quad[0].position.y;
    const float e2x = quad[3].position.x - quad[0].position.x, e2y = quad[3].position.y - quad[0].position.y;
    const float det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-6f) {
        return;
    }
    const int w = right - left, h = bottom - top;
    const int iw = image.width(), ih = image.height();
    // Texel coordinates along s and t.
    const float u0 = quad[0].uv.x * static_cast<float>(iw), v0 = quad[0].uv.y * static_cast<float>(ih);
    const float du1 = (quad[1].uv.x - quad[0].uv.x) * static_cast<float>(iw), dv1 = (quad[1].uv.y - quad[0].uv.y) * static_cast<float>(ih);
    const float du2 = (quad[3].uv.x - quad[0].uv.x) * static_cast<float>(iw), dv2 = (quad[3].uv.y - quad[0].uv.y) * static_cast<float>(ih);
    const SDL_Color tint = ToSdl(quad[0].color);
    const std::uint32_t* texels = TintedTexels(image, silhouette, tint);
    if (m_turnedTexture == nullptr || m_turnedWidth < w || m_turnedHeight < h) {
        if (m_turnedTexture != nullptr) {
            SDL_DestroyTexture(m_turnedTexture);
        }
        m_turnedWidth = std::max(w, m_turnedWidth);
        m_turnedHeight = std::max(h, m_turnedHeight);
        m_turnedTexture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            m_turnedWidth, m_turnedHeight);
        if (m_turnedTexture == nullptr) {
            Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
            m_turnedWidth = m_turnedHeight = 0;
            return;
        }
        SDL_SetTextureBlendMode(m_turnedTexture, SDL_BLENDMODE_BLEND);
    }
    m_turnedUsed = m_frame;
    const SDL_Rect area{0, 0, w, h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_turnedTexture, &area, &locked, &pitch) != 0) {
        Log::Error(std::string("cannot write a texture: ") + SDL_GetError());
        return;
    }
    auto* pixels = static_cast<std::uint8_t*>(locked);
    const float ds = e2y / det, dt = -e1y / det;
    // Texel steps along a row, in 16.16 fixed point.
    const auto fixed = [](float v) { return static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 65536.0)); };
    const std::int64_t uStep = fixed(ds * du1 + dt * du2), vStep = fixed(ds * dv1 + dt * dv2);
    // The pixels of a row inside the quad: 0 <= s, t < 1, each linear along the row.
    struct Span {
        int from = 0, to = 0;
        float s0 = 0, t0 = 0;
    };
    const auto spanOf = [&](int y) {
        Span span;
        const float py = static_cast<float>(top + y) + 0.5f - quad[0].position.y;
        const float px = static_cast<float>(left) + 0.5f - quad[0].position.x;
        span.s0 = (px * e2y - py * e2x) / det, span.t0 = (py * e1x - px * e1y) / det;
        float from = 0, to = static_cast<float>(w);
        const auto within = [&](float start, float step) {
            if (step == 0) {
                if (start < 0 || start >= 1) to = from;
                return;
            }
            float lo = -start / step, hi = (1 - start) / step;
            if (lo > hi) std::swap(lo, hi);
            from = std::max(from, lo);
            to = std::min(to, hi);
        };
        within(span.s0, ds);
        within(span.t0, dt);
        span.from = std::max(0, static_cast<int>(std::ceil(from)));
        span.to = std::max(span.from, std::min(w, static_cast<int>(std::ceil(to))));
        return span;
    };
    // In bands of rows, each written and copied across the columns its rows' spans take only:
    // most of a turned picture's bounds lie outside it.
    constexpr int kBandRows = 8;
    std::vector<SDL_Rect> bands;
    Span spans[kBandRows];
    for (int band = 0; band < h; band += kBandRows) {
        const int rows = std::min(kBandRows, h - band);
        int bandFrom = w, bandTo = 0;
        for (int i = 0; i < rows; ++i) {
            spans[i] = spanOf(band + i);
            if (spans[i].from < spans[i].to) {
                bandFrom = std::min(bandFrom, spans[i].from);
                bandTo = std::max(bandTo, spans[i].to);
            }
        }
        if (bandFrom >= bandTo) {
            continue;
        }
        bands.push_back({bandFrom, band, bandTo - bandFrom, rows});
        for (int i = 0; i < rows; ++i) {
            const Span& span = spans[i];
            auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(band + i) * pitch);
            // Outside the row's span (an empty span may lie past the band's columns).
            std::fill(row + bandFrom, row + std::clamp(span.from, bandFrom, bandTo), 0u);
            std::fill(row + std::clamp(span.to, bandFrom, bandTo), row + bandTo, 0u);
            if (span.from >= span.to) {
                continue;
            }
            int x = span.from;
            const float sx = span.s0 + ds * static_cast<float>(x), tx = span.t0 + dt * static_cast<float>(x);
            std::int64_t u = fixed(u0 + sx * du1 + tx * du2), v = fixed(v0 + sx * dv1 + tx * dv2);
            for (; x < span.to; ++x, u += uStep, v += vStep) {
                const int tu = std::clamp(static_cast<int>(u >> 16), 0, iw - 1);
                const int tv = std::clamp(static_cast<int>(v >> 16), 0, ih - 1);
                const std::uint32_t texel =
                    texels[static_cast<std::size_t>(tv) * static_cast<std::size_t>(iw) + static_cast<std::size_t>(tu)];
                const std::uint32_t a = (texel >> 24) * tint.a / 255;
                row[x] = a == 0 ? 0u : (a << 24) | (texel & 0xffffffu);  // ARGB
            }
        }
    }
    SDL_UnlockTexture(m_turnedTexture);
    for (const SDL_Rect& part : bands) {
        const SDL_Rect to{left + part.x, top + part.y, part.w, part.h};
        SDL_RenderCopy(m_renderer, m_turnedTexture, &part, &to);
    }
    // The texture is written again by the next turned picture: this one is drawn first.
    SDL_RenderFlush(m_renderer);
}

namespace {

// One axis of a solid rectangle on whole pixels, inside the clip [clipLo, clipHi): a stroke (under
// two pixels) keeps its width rounded, at least one pixel, about its middle, so every line covers
// a pixel and lines of one width look alike; anything wider has its edges rounded, so neighbours
// meet without seams. Returns false when nothing of it is inside the clip.
bool SnapSpan(float a, float b, int clipLo, int clipHi, int& lo, int& hi) {
    a = std::max(a, static_cast<float>(clipLo));
    b = std::min(b, static_cast<float>(clipHi));
    if (b <= a) {
        return false;
    }
    if (b - a < 2) {
        const int width = std::max(1, static_cast<int>(std::lround(b - a)));
        lo = static_cast<int>(std::lround((a + b) / 2 - static_cast<float>(width) / 2));
        lo = std::clamp(lo, clipLo, std::max(clipLo, clipHi - width));
        hi = lo + width;
        return true;
    }
    lo = static_cast<int>(PixelEdge(a));
    hi = static_cast<int>(PixelEdge(b));
    return hi > lo;
}

}  // namespace

void SdlRenderDevice::DrawColor(const Vertex quad[4]) {
    if (m_clipEmpty) {
        return;
    }
    const SDL_Color c = ToSdl(quad[0].color);
    if (AxisAligned(quad)) {
        const float x0 = std::min(quad[0].position.x, quad[1].position.x);
        const float x1 = std::max(quad[0].position.x, quad[1].position.x);
        const float y0 = std::min(quad[0].position.y, quad[3].position.y);
        const float y1 = std::max(quad[0].position.y, quad[3].position.y);
        const Vec2 screen = size();
        const SDL_Rect clip = m_clips.empty() ? SDL_Rect{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)}
                                              : m_clips.back();
        SDL_Rect rect{};
        int left = 0, right = 0, top = 0, bottom = 0;
        if (!SnapSpan(x0, x1, clip.x, clip.x + clip.w, left, right) ||
            !SnapSpan(y0, y1, clip.y, clip.y + clip.h, top, bottom)) {
            return;
        }
        rect = {left, top, right - left, bottom - top};
        // An opaque fill blended is the colour itself: on the software renderer it is filled as
        // such, several times faster.
        SDL_SetRenderDrawBlendMode(m_renderer, m_keepsFrames && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(m_renderer, &rect);
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {{quad[i].position.x, quad[i].position.y}, c, {0, 0}};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, nullptr, vertices, 4, kIndices, 6);
}

TTF_Font* SdlRenderDevice::Font(const std::string& path, int size) {
    const auto key = std::make_pair(path, size);
    if (const auto found = m_fonts.find(key); found != m_fonts.end()) {
        return found->second;
    }
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (font == nullptr) {
        if (std::find(m_missingFonts.begin(), m_missingFonts.end(), path) == m_missingFonts.end()) {
            m_missingFonts.push_back(path);
            Log::Error("cannot open font " + (path.empty() ? std::string("(none set)") : path) + ": " +
                       TTF_GetError());
        }
        return nullptr;
    }
    m_fonts.emplace(key, font);
    return font;
}

std::shared_ptr<TextImage> SdlRenderDevice::RenderText(const TextStyle& style, std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    TTF_Font* font = Font(style.fontPath, style.pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    TTF_SetFontWrappedAlign(font, style.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                     : TTF_WRAPPED_ALIGN_LEFT);
    const std::string copy(text);
    const auto render = [&](int wrapWidth) {
        return TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{255, 255, 255, 255},
                                              static_cast<Uint32>(wrapWidth));
    };
    SDL_Surface* surface = render(style.wrapWidth);
    if (surface == nullptr) {
        return nullptr;
    }
    // A wrapped text of several lines is wrapped as narrow as it can be without another line, so its
    // lines come out even and the last is not left with a word or two (an orphan).
    if (style.wrapWidth > 0 && surface->h >= 2 * TTF_FontLineSkip(font)) {
        const int height = surface->h;
        int fits = style.wrapWidth, tooNarrow = style.wrapWidth / 2;
        while (fits - tooNarrow > 2) {
            const int middle = (fits + tooNarrow) / 2;
            SDL_Surface* trial = render(middle);
            const bool same = trial != nullptr && trial->h == height;
            if (trial != nullptr) {
                SDL_FreeSurface(trial);
            }
            (same ? fits : tooNarrow) = middle;
        }
        if (fits < style.wrapWidth) {
            if (SDL_Surface* balanced = render(fits)) {
                SDL_FreeSurface(surface);
                surface = balanced;
            }
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTextImage>(texture, w, h);
}

void SdlRenderDevice::DrawText(const TextImage& text, const Vertex quad[4]) {
    if (m_clipEmpty) {
        return;
    }
    const auto& image = static_cast<const SdlTextImage&>(text);
    DrawTexture(image.texture(), image.width(), image.height(), quad);
}

// The renderer's clip: the innermost clip cut to the scissor.
void SdlRenderDevice::ApplyClip() {
    if (m_clips.empty() && !m_hasScissor) {
        m_clipEmpty = false;
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    SDL_Rect top = m_clips.empty() ? m_scissor : m_clips.back();
    if (!m_clips.empty() && m_hasScissor && SDL_IntersectRect(&m_clips.back(), &m_scissor, &top) == SDL_FALSE) {
        top = {0, 0, 0, 0};
    }
    m_clipEmpty = top.w <= 0 || top.h <= 0;
    if (!m_clipEmpty) {
        SDL_RenderSetClipRect(m_renderer, &top);
    }
}

void SdlRenderDevice::PushClip(PixelRect rect) {
    SDL_Rect next{rect.x, rect.y, std::max(0, rect.width), std::max(0, rect.height)};
    if (!m_clips.empty()) {
        SDL_Rect both{};
        if (SDL_IntersectRect(&m_clips.back(), &next, &both) == SDL_FALSE) {
            both = {0, 0, 0, 0};
        }
        next = both;
    }
    m_clips.push_back(next);
    ApplyClip();
}

void SdlRenderDevice::PopClip() {
    if (!m_clips.empty()) {
        m_clips.pop_back();
    }
    ApplyClip();
}

void SdlRenderDevice::SaveScreenshot(const std::filesystem::path& path) {
    const Vec2 s = size();
    const int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        throw std::runtime_error("cannot capture the screen to " + path.string() + ": " + SDL_GetError());
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    const int read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch);
    // Screenshots are opaque, as the screen is.
    if (read == 0) {
        auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                bytes[y * surface->pitch + x * 4 + 3] = 255;
            }
        }
    }
    std::string error = read == 0 ? std::string() : SDL_GetError();
    if (read == 0) {
        try {
            // Written beside and renamed over the file: a link at path is replaced, not followed.
            FileWrites::Replace(path, [surface](const std::filesystem::path& temporary) {
                return IMG_SavePNG(surface, temporary.c_str()) == 0;
            });
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
    }
    SDL_FreeSurface(surface);
    ApplyClip();
    if (!error.empty()) {
        throw std::runtime_error("cannot write screenshot " + path.string() + ": " + error);
    }
}

}  // namespace engine

#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// The render device over an SDL renderer: the GPU renderer of a window, or the software renderer
// of a surface for headless runs.
class SdlRenderDevice final : public RenderDevice {
public:
    // keepsFrames: the renderer draws on a surface that holds its pixels from frame to frame (the
    // software renderer's).
    SdlRenderDevice(SDL_Renderer* renderer, bool keepsFrames);
    // A device that draws on target, a texture of the renderer's (for comparing frames), and
    // presents nothing; it shares the renderer's texts.
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Texture* target);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    Vec2 size() const override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void DrawImage(const PixelImage& image, bool pointFilter, bool silhouette, const Vertex quad[4]) override;
    void DrawColor(const Vertex quad[4]) override;
    std::shared_ptr<TextImage> RenderText(const TextStyle& style, std::string_view text) override;
    void DrawText(const TextImage& text, const Vertex quad[4]) override;
    void PushClip(PixelRect rect) override;
    void PopClip() override;
    void SaveScreenshot(const std::filesystem::path& path) override;
    bool keepsLastFrame() const override { return m_keepsFrames; }
    void BeginKeptFrame() override;
    void SetScissor(const PixelRect* area) override;
    void ClearArea(PixelRect area, Color clear) override;
    bool CutsExactly(int width, int height, const Vertex quad[4], const PixelImage* picture) const override;
    bool BeginBackdrop(Color clear) override;
    void EndBackdrop() override;
    void CopyBackdrop(PixelRect area) override;
    void DropBackdrop() override;
    void ShowOnly(const std::vector<PixelRect>& areas) override;
    // Writes the next drawn frame to path just before it is presented (a window's pixels are only
    // readable then).
    // Writes the next frame drawn to path before it is presented, then tells done whether it could
    // (a failure is one line).
    void CaptureNextFrame(const std::filesystem::path& path, std::function<void(bool written)> done = {}) {
        m_captures.push_back({path, std::move(done)});
    }

    std::size_t cachedTextures() const { return m_textures.size(); }

    // How a textured quad is drawn as a copy: the source rectangle in texels, the destination on
    // whole pixels and the flips.
    struct Copy {
        SDL_Rect src{};
        SDL_FRect dst{};
        int flip = SDL_FLIP_NONE;
        bool empty = false;
    };
    // The pixels last drawn, a row after another, 4 bytes each (ARGB).
    std::vector<std::uint32_t> ReadPixels();

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    SDL_Texture* TextureFor(const PixelImage& image, bool pointFilter, bool silhouette);
    // A large or whole picture stretched on a surface that keeps its frames is stretched once to
    // each size it is drawn at, then copied; the copies kept stay within a budget.
    bool StretchesOnce(const SDL_Rect& src, int width, int height, int imageWidth, int imageHeight) const;
    void KeepStretchedWithinBudget();
    // A picture's id, point filter, silhouette, source part (x, y, w, h) and size on the screen.
    using StretchedKey = std::tuple<std::uint64_t, bool, bool, int, int, int, int, int, int>;
    void DropOlderSizes(const StretchedKey& key);
    SDL_Texture* StretchedFor(const PixelImage& image, bool pointFilter, bool silhouette, const SDL_Rect& src,
                              int width, int height);
    void DrawTexture(SDL_Texture* texture, int width, int height, const Vertex quad[4]);
    void DrawTurned(const PixelImage& image, bool silhouette, const Vertex quad[4]);
    const std::uint32_t* TintedTexels(const PixelImage& image, bool silhouette, SDL_Color tint);
    // How a quad of a picture (or else a text: null) of width by height is drawn on this device.
    enum class Way { Copy, OneTexel, StretchedOnce, StretchedCopy, Turned, Triangles };
    Way WayOf(int width, int height, const Vertex quad[4], const PixelImage* picture, Copy& copy) const;
    void FillOneTexel(const PixelImage& image, bool silhouette, const Copy& copy, Color tint);
    void ResetClips();
    TTF_Font* Font(const std::string& path, int size);
    void ApplyClip();

    SDL_Renderer* m_renderer;
    // The areas the frame being drawn changed, when a software window shows only them; empty: the
    // whole frame is shown.
    std::vector<SDL_Rect> m_showOnly;
    std::map<std::tuple<std::uint64_t, bool, bool>, CachedTexture> m_textures;
    struct Stretched {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    std::map<StretchedKey, Stretched> m_stretched;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::vector<std::string> m_missingFonts;
    std::vector<SDL_Rect> m_clips;
    bool m_keepsFrames;
    SDL_Texture* m_target = nullptr;
    SDL_Texture* m_turnedTexture = nullptr;  // a turned picture's pixels, written by the device
    int m_turnedWidth = 0;
    int m_turnedHeight = 0;
    long m_turnedUsed = 0;
    std::vector<std::uint32_t> m_tinted;  // the last turned picture's texels, tinted
    std::tuple<std::uint64_t, std::uint64_t, bool, Uint8, Uint8, Uint8> m_tintedKey{};
    SDL_Texture* m_backdrop = nullptr;
    int m_backdropWidth = 0;
    int m_backdropHeight = 0;
    bool m_hasScissor = false;
    SDL_Rect m_scissor{};
    struct Capture {
        std::filesystem::path path;
        std::function<void(bool)> done;
    };
    std::vector<Capture> m_captures;
    bool m_clipEmpty = false;
    long m_frame = 0;
};

}  // namespace engine

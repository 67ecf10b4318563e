#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// A render device that notes a frame's draws and, at its end, draws on the device beneath only
// where the frame differs from the one before: the rectangles of the draws that were added,
// removed or changed. Every other pixel is left as the last frame left it, which is what a whole
// redraw would draw there, as the same draws cover it in the same order. A device that does not
// keep its last frame, a new size, or a change over most of the screen is drawn whole. A draw that
// a scissor would sample afresh (a stretched copy) is redrawn whole wherever an area meets it.
// An area starts from the last opaque fill that covers it: what lies under that is not drawn. When
// most of the first draws have stayed the same for two frames while later ones change over much of
// the screen (a light turning over a still screen), they are drawn once on the device's backdrop,
// and an area starts from a copy of its pixels; the backdrop is freed once nothing has changed
// for a few frames (a pause between two animations keeps it).
class PartialRedrawDevice final : public RenderDevice {
public:
    explicit PartialRedrawDevice(RenderDevice& target) : m_target(target) {}

    Vec2 size() const override { return m_target.size(); }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void DrawImage(const PixelImage& image, bool pointFilter, bool silhouette, const Vertex quad[4]) override;
    void DrawColor(const Vertex quad[4]) override;
    std::shared_ptr<TextImage> RenderText(const TextStyle& style, std::string_view text) override {
        return m_target.RenderText(style, text);
    }
    void DrawText(const TextImage& text, const Vertex quad[4]) override;
    void PushClip(PixelRect rect) override;
    void PopClip() override;
    void SaveScreenshot(const std::filesystem::path& path) override { m_target.SaveScreenshot(path); }
    void ForgetLastFrame() override { m_lastValid = false; }
    void Rest() override { NoteQuiet(); }
    std::size_t NotedDraws() const override { return m_draws.size(); }
    bool RepeatLastDraws(std::size_t from, std::size_t to) override;
    void KeepNotedAsExpected() override;
    bool NotedAsExpected() const override;

    // Also draws every frame whole on reference (null: none), before this frame's own drawing, so
    // that the two can be compared.
    void SetReference(RenderDevice* reference) { m_reference = reference; }

private:
    struct Draw {
        enum class Kind : std::uint8_t { Image, Color, Text } kind = Kind::Color;
        const PixelImage* image = nullptr;
        const TextImage* text = nullptr;
        std::uint64_t source = 0;  // the image's or text's identity
        std::uint64_t version = 0;
        bool pointFilter = false;
        bool silhouette = false;
        bool cutsExactly = true;  // a scissor through it keeps its pixels
        Vertex quad[4];
        PixelRect clip;
        PixelRect bounds;  // the pixels it can change: its quad's, within its clip
        PixelRect covers;  // the pixels it surely paints over with an opaque colour
        std::uint64_t hash = 0;
        bool SameAs(const Draw& other) const;
    };
    void Note(Draw draw);
    // Replays draws on a device, pushing a draw's clip only when it is not the one before's.
    class Player {
    public:
        explicit Player(RenderDevice& device) : m_device(device) {}
        ~Player() { Done(); }
        Player(const Player&) = delete;
        Player& operator=(const Player&) = delete;
        void Play(const Draw& draw);
        // Takes the last clip off.
        void Done();

    private:
        RenderDevice& m_device;
        bool m_pushed = false;
        PixelRect m_clip;
    };
    // Plays draws [from, to) of this frame on device.
    void PlayDraws(RenderDevice& device, std::size_t from, std::size_t to) const;
    // Draws the areas on the target, each from its start; false when none has pixels.
    bool DrawAreas(const std::vector<PixelRect>& areas, std::size_t backdrop);
    std::vector<PixelRect> ChangedAreas() const;
    // How many of the first draws the backdrop holds for this frame (0: none fits).
    std::size_t UsableBackdrop(std::size_t sharedWithLast, bool largeChange);
    void DropBackdrop();
    // A frame with nothing to draw; the backdrop goes after kQuietFramesKept of them in a row.
    void NoteQuiet();
    // The first draw to replay in area (after clearing it or copying the backdrop as needed).
    std::size_t StartArea(const PixelRect& area, std::size_t backdrop);
    PixelRect currentClip() const;

    RenderDevice& m_target;
    RenderDevice* m_reference = nullptr;
    Color m_clear = Color::Black();
    std::vector<Draw> m_draws;
    std::vector<Draw> m_last;
    std::vector<Draw> m_expected;
    std::vector<PixelRect> m_clips;
    Color m_lastClear = Color::Black();
    Vec2 m_lastSize;
    bool m_lastValid = false;
    std::size_t m_lastShared = 0;        // the draws the last frame shared with the one before
    std::vector<Draw> m_backdropDraws;  // what the backdrop holds
    bool m_hasBackdrop = false;
    int m_quietFrames = 0;
    Vec2 m_backdropSize;
    Color m_backdropClear;
};

}  // namespace engine

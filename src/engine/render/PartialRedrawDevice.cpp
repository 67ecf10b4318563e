#include "engine/render/PartialRedrawDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {

namespace {

// At most this many rectangles are drawn a frame (each is a pass over the draws); past
// kMostPairs changed rectangles they are drawn as the one that holds them all.
constexpr std::size_t kMostAreas = 24;
constexpr std::size_t kMostPairs = 64;
// Rectangles this close are drawn as one: each area costs a pass over the draws.
constexpr int kJoinDistance = 8;
// A change over more of the screen than this is drawn whole (clipped passes cost more).
constexpr double kWholeShare = 0.7;
// A backdrop is drawn for at least this many first draws that stay the same (and most of them).
constexpr std::size_t kLeastBackdropDraws = 8;
// ... and when a frame changes at least this share of the screen.
constexpr double kBackdropShare = 0.25;
// The backdrop is kept over this many frames in a row with nothing to draw (a pause between the
// parts of an animation would otherwise draw it again), then freed.
constexpr int kQuietFramesKept = 8;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

template <class T>
std::uint64_t Bits(const T& value) {
    static_assert(sizeof(T) <= sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    return bits;
}

// Alphas that any device takes to 0 or to full (a byte's half step in).
constexpr float kInvisible = 0.001f;
constexpr float kOpaque = 0.999f;

// The pixels between a and b (clipped to [lo, hi)) that a fill at least two pixels across surely
// covers whichever way its edges round; empty when it is thinner.
bool CoveredSpan(float a, float b, int lo, int hi, int& from, int& to) {
    a = std::max(a, static_cast<float>(lo));
    b = std::min(b, static_cast<float>(hi));
    if (b - a < 2) {
        return false;
    }
    from = static_cast<int>(std::ceil(a));
    to = static_cast<int>(std::floor(b));
    return to > from;
}

bool Near(const PixelRect& a, const PixelRect& b) {
    const PixelRect grown{a.x - kJoinDistance, a.y - kJoinDistance, a.width + 2 * kJoinDistance,
                          a.height + 2 * kJoinDistance};
    return !grown.Intersect(b).empty();
}

// Whether two rectangles are drawn as one at little cost: their union is not much more than both
// (a row and a column that cross are drawn as two).
bool Compact(const PixelRect& a, const PixelRect& b) {
    return a.Union(b).area() * 3 <= (a.area() + b.area()) * 4;
}

PixelRect Holding(const std::vector<PixelRect>& areas) {
    PixelRect all;
    for (const PixelRect& r : areas) all = all.Union(r);
    return all;
}

// Joins the rectangles that are near one another and make a compact whole, until none do; then,
// while there are more than kMostAreas, the two whose union adds the fewest pixels. Past
// kMostPairs (before or after the first joining), they are all drawn as the one that holds them.
void Join(std::vector<PixelRect>& areas) {
    if (areas.size() > 2 * kMostPairs) {
        areas = {Holding(areas)};
        return;
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                if (Near(areas[i], areas[j]) && Compact(areas[i], areas[j])) {
                    areas[i] = areas[i].Union(areas[j]);
                    areas[j] = areas.back();
                    areas.pop_back();
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }
    if (areas.size() > kMostPairs) {
        areas = {Holding(areas)};
        return;
    }
    while (areas.size() > kMostAreas) {
        std::size_t bestI = 0, bestJ = 1;
        long bestCost = -1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long cost = areas[i].Union(areas[j]).area() - areas[i].area() - areas[j].area();
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        areas[bestI] = areas[bestI].Union(areas[bestJ]);
        areas[bestJ] = areas.back();
        areas.pop_back();
    }
}

}  // namespace

bool PartialRedrawDevice::Draw::SameAs(const Draw& o) const {
    return kind == o.kind && source == o.source && version == o.version && pointFilter == o.pointFilter &&
           silhouette == o.silhouette && clip == o.clip && std::memcmp(quad, o.quad, sizeof(quad)) == 0;
}

PixelRect PartialRedrawDevice::currentClip() const {
    if (!m_clips.empty()) {
        return m_clips.back();
    }
    const Vec2 s = m_target.size();
    return {0, 0, static_cast<int>(s.x), static_cast<int>(s.y)};
}

void PartialRedrawDevice::BeginFrame(Color clear) {
    m_clear = clear;
    m_draws.clear();
    m_clips.clear();
}

bool PartialRedrawDevice::RepeatLastDraws(std::size_t from, std::size_t to) {
    if (from > to || to > m_last.size()) {
        return false;
    }
    m_draws.insert(m_draws.end(), m_last.begin() + static_cast<std::ptrdiff_t>(from),
                   m_last.begin() + static_cast<std::ptrdiff_t>(to));
    return true;
}

void PartialRedrawDevice::KeepNotedAsExpected() {
    m_expected.swap(m_draws);
    m_draws.clear();
    m_clips.clear();
}

bool PartialRedrawDevice::NotedAsExpected() const {
    if (m_expected.size() != m_draws.size()) {
        return false;
    }
    for (std::size_t i = 0; i < m_draws.size(); ++i) {
        if (!m_draws[i].SameAs(m_expected[i]) || !(m_draws[i].clip == m_expected[i].clip)) {
            return false;
        }
    }
    return true;
}

void PartialRedrawDevice::Note(Draw draw) {
    draw.clip = currentClip();
    float x0 = draw.quad[0].position.x, x1 = x0, y0 = draw.quad[0].position.y, y1 = y0;
    for (const Vertex& v : draw.quad) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
        return;  // drawn nowhere
    }
    // A pixel of margin: edges are rounded to pixels, and a line is at least one wide.
    const auto lo = [](float v) { return static_cast<int>(std::max(-1e6f, std::floor(v))) - 1; };
    const auto hi = [](float v) { return static_cast<int>(std::min(1e6f, std::ceil(v))) + 1; };
    const PixelRect quadBounds{lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
    draw.bounds = quadBounds.Intersect(draw.clip);
    const bool invisible = std::all_of(draw.quad, draw.quad + 4, [](const Vertex& v) { return v.color.a <= kInvisible; });
    if (draw.bounds.empty() || invisible) {
        return;  // it changes no pixel
    }
    if (draw.kind == Draw::Kind::Color && draw.quad[0].color.a >= kOpaque && AxisAligned(draw.quad)) {
        int left = 0, right = 0, top = 0, bottom = 0;
        if (CoveredSpan(x0, x1, draw.clip.x, draw.clip.x + draw.clip.width, left, right) &&
            CoveredSpan(y0, y1, draw.clip.y, draw.clip.y + draw.clip.height, top, bottom)) {
            draw.covers = {left, top, right - left, bottom - top};
        }
    }
    std::uint64_t h = Mix(static_cast<std::uint64_t>(draw.kind), draw.source);
    h = Mix(h, draw.version);
    h = Mix(h, (draw.pointFilter ? 1u : 0u) | (draw.silhouette ? 2u : 0u));
    for (const Vertex& v : draw.quad) {
        h = Mix(h, Bits(v.position.x) | Bits(v.position.y) << 32);
        h = Mix(h, Bits(v.color.r) | Bits(v.color.a) << 32);
        h = Mix(h, Bits(v.color.g) | Bits(v.color.b) << 32);
        h = Mix(h, Bits(v.uv.x) | Bits(v.uv.y) << 32);
    }
    h = Mix(h, static_cast<std::uint32_t>(draw.clip.x) | static_cast<std::uint64_t>(draw.clip.y) << 32);
    h = Mix(h, static_cast<std::uint32_t>(draw.clip.width) | static_cast<std::uint64_t>(draw.clip.height) << 32);
    draw.hash = h;
    m_draws.push_back(draw);
}

void PartialRedrawDevice::DrawImage(const PixelImage& image, bool pointFilter, bool silhouette, const Vertex quad[4]) {
    Draw draw;
    draw.kind = Draw::Kind::Image;
    draw.image = &image;
    draw.source = image.id();
    draw.version = image.version();
    draw.pointFilter = pointFilter;
    draw.silhouette = silhouette;
    std::copy(quad, quad + 4, draw.quad);
    draw.cutsExactly = m_target.CutsExactly(image.width(), image.height(), quad, &image);
    Note(draw);
}

void PartialRedrawDevice::DrawColor(const Vertex quad[4]) {
    Draw draw;
    draw.kind = Draw::Kind::Color;
    std::copy(quad, quad + 4, draw.quad);
    Note(draw);
}

void PartialRedrawDevice::DrawText(const TextImage& text, const Vertex quad[4]) {
    Draw draw;
    draw.kind = Draw::Kind::Text;
    draw.text = &text;
    draw.source = text.serial();
    std::copy(quad, quad + 4, draw.quad);
    draw.cutsExactly = m_target.CutsExactly(text.width(), text.height(), quad, nullptr);
    Note(draw);
}

void PartialRedrawDevice::PushClip(PixelRect rect) {
    rect.width = std::max(0, rect.width);
    rect.height = std::max(0, rect.height);
    m_clips.push_back(m_clips.empty() ? rect : m_clips.back().Intersect(rect));
}

void PartialRedrawDevice::PopClip() {
    if (!m_clips.empty()) {
        m_clips.pop_back();
    }
}

// The rectangles of the draws that are not in both frames in the same order: each draw of this
// frame is matched with the first equal draw of the last one after the last match, so the draws
// matched keep their order; what neither frame matched is what changed.
std::vector<PixelRect> PartialRedrawDevice::ChangedAreas() const {
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> lastByHash;
    lastByHash.reserve(m_last.size());
    for (std::size_t i = 0; i < m_last.size(); ++i) {
        lastByHash[m_last[i].hash].push_back(i);
    }
    std::vector<bool> lastMatched(m_last.size(), false);
    std::vector<PixelRect> changed;
    std::size_t after = 0;  // old draws before this are behind the matches
    for (const Draw& draw : m_draws) {
        bool matched = false;
        if (const auto found = lastByHash.find(draw.hash); found != lastByHash.end()) {
            const std::vector<std::size_t>& candidates = found->second;
            auto it = std::lower_bound(candidates.begin(), candidates.end(), after);
            for (; it != candidates.end(); ++it) {
                if (m_last[*it].SameAs(draw)) {
                    lastMatched[*it] = true;
                    after = *it + 1;
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) {
            changed.push_back(draw.bounds);
        }
    }
    for (std::size_t i = 0; i < m_last.size(); ++i) {
        if (!lastMatched[i]) {
            changed.push_back(m_last[i].bounds);
        }
    }
    Join(changed);
    // A draw that a scissor would draw otherwise is redrawn whole, inside its own clip.
    for (bool grew = true; grew;) {
        grew = false;
        for (PixelRect& area : changed) {
            for (const Draw& draw : m_draws) {
                if (!draw.cutsExactly && !draw.bounds.Intersect(area).empty() && !(area.Union(draw.bounds) == area)) {
                    area = area.Union(draw.bounds);
                    grew = true;
                }
            }
        }
        if (grew) {
            Join(changed);
        }
    }
    return changed;
}

void PartialRedrawDevice::Player::Play(const Draw& draw) {
    if (!m_pushed || !(m_clip == draw.clip)) {
        Done();
        m_device.PushClip(draw.clip);
        m_pushed = true;
        m_clip = draw.clip;
    }
    switch (draw.kind) {
        case Draw::Kind::Image: m_device.DrawImage(*draw.image, draw.pointFilter, draw.silhouette, draw.quad); break;
        case Draw::Kind::Color: m_device.DrawColor(draw.quad); break;
        case Draw::Kind::Text: m_device.DrawText(*draw.text, draw.quad); break;
    }
}

void PartialRedrawDevice::Player::Done() {
    if (m_pushed) {
        m_device.PopClip();
        m_pushed = false;
    }
}

void PartialRedrawDevice::DropBackdrop() {
    if (m_hasBackdrop) {
        m_target.DropBackdrop();
        m_hasBackdrop = false;
        m_backdropDraws.clear();
    }
}

void PartialRedrawDevice::NoteQuiet() {
    if (++m_quietFrames > kQuietFramesKept) {
        DropBackdrop();
    }
}

std::size_t PartialRedrawDevice::UsableBackdrop(std::size_t sharedWithLast, bool largeChange) {
    const Vec2 size = m_target.size();
    const auto holds = [&] {
        if (!m_hasBackdrop || size != m_backdropSize || !(m_clear == m_backdropClear) ||
            m_backdropDraws.size() > m_draws.size()) {
            return false;
        }
        for (std::size_t i = 0; i < m_backdropDraws.size(); ++i) {
            if (!m_backdropDraws[i].SameAs(m_draws[i])) return false;
        }
        return true;
    };
    if (holds()) {
        return m_backdropDraws.size();
    }
    DropBackdrop();
    // Worth drawing when most of the first draws have stayed the same for two frames and something
    // after them changes over much of the screen.
    if (!largeChange || sharedWithLast < kLeastBackdropDraws || sharedWithLast * 2 < m_draws.size() ||
        sharedWithLast != m_lastShared ||
        sharedWithLast >= m_draws.size() || !m_target.BeginBackdrop(m_clear)) {
        return 0;
    }
    PlayDraws(m_target, 0, sharedWithLast);
    m_target.EndBackdrop();
    m_backdropDraws.assign(m_draws.begin(), m_draws.begin() + static_cast<std::ptrdiff_t>(sharedWithLast));
    m_hasBackdrop = true;
    m_backdropSize = size;
    m_backdropClear = m_clear;
    return sharedWithLast;
}

std::size_t PartialRedrawDevice::StartArea(const PixelRect& area, std::size_t backdrop) {
    std::size_t from = m_draws.size();
    while (from > backdrop && !(m_draws[from - 1].covers.Intersect(area) == area)) {
        --from;
    }
    if (from > backdrop) {
        return from - 1;  // the opaque fill that covers it
    }
    if (backdrop > 0) {
        m_target.CopyBackdrop(area);
        return backdrop;
    }
    m_target.ClearArea(area, m_clear);
    return 0;
}

void PartialRedrawDevice::PlayDraws(RenderDevice& device, std::size_t from, std::size_t to) const {
    Player player(device);
    for (std::size_t i = from; i < to; ++i) {
        player.Play(m_draws[i]);
    }
}

bool PartialRedrawDevice::DrawAreas(const std::vector<PixelRect>& areas, std::size_t backdrop) {
    m_target.BeginKeptFrame();
    Player player(m_target);
    bool drew = false;
    for (const PixelRect& area : areas) {
        if (area.empty()) {
            continue;
        }
        drew = true;
        player.Done();  // the area is cleared or copied whole
        m_target.SetScissor(&area);
        for (std::size_t i = StartArea(area, backdrop); i < m_draws.size(); ++i) {
            if (!m_draws[i].bounds.Intersect(area).empty()) {
                player.Play(m_draws[i]);
            }
        }
    }
    player.Done();
    m_target.SetScissor(nullptr);
    return drew;
}

void PartialRedrawDevice::EndFrame() {
    if (m_reference != nullptr) {
        m_reference->BeginFrame(m_clear);
        PlayDraws(*m_reference, 0, m_draws.size());
        m_reference->EndFrame();
    }
    const Vec2 size = m_target.size();
    const PixelRect screen{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    bool whole = !m_lastValid || !m_target.keepsLastFrame() || size != m_lastSize || !(m_clear == m_lastClear);
    std::size_t shared = 0;
    std::vector<PixelRect> areas;
    long changedPixels = screen.area();
    if (!whole) {
        while (shared < m_draws.size() && shared < m_last.size() && m_draws[shared].SameAs(m_last[shared])) {
            ++shared;
        }
        areas = ChangedAreas();
        changedPixels = 0;
        for (PixelRect& area : areas) {
            area = area.Intersect(screen);
            changedPixels += area.area();
        }
        whole = static_cast<double>(changedPixels) > kWholeShare * static_cast<double>(screen.area());
    }
    bool drew = true;
    if (!whole && areas.empty()) {
        drew = false;  // the screen shows this frame already
        NoteQuiet();
    } else {
        m_quietFrames = 0;
        const bool large = static_cast<double>(changedPixels) >= kBackdropShare * static_cast<double>(screen.area());
        const std::size_t backdrop = m_target.keepsLastFrame() && m_lastValid ? UsableBackdrop(shared, large) : 0;
        if (whole && backdrop == 0) {
            m_target.BeginFrame(m_clear);
            PlayDraws(m_target, 0, m_draws.size());
        } else {
            drew = DrawAreas(whole ? std::vector<PixelRect>{screen} : areas, backdrop);
            if (drew && !whole) {
                m_target.ShowOnly(areas);
            }
        }
    }
    if (drew) {
        m_target.EndFrame();
    }
    m_last.swap(m_draws);
    m_draws.clear();
    m_lastSize = size;
    m_lastClear = m_clear;
    m_lastValid = true;
    m_lastShared = shared;
}

}  // namespace engine

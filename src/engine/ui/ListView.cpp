/*
 * Shows a long list with few row objects by giving views only to rows that overlap the viewport.
 * ReloadData asks the source for the row sizes and turns them into offsets; Layout then compares
 * these with m_scroll, recycles rows that left and asks the source for the missing ones, which
 * usually come back through GetCellView and the pool. Dragging, wheel, fling and code all scroll
 * through SetScrollPosition, which clamps and lays out again. Awake must run before the first
 * reload, because it makes the content object.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void ListView::Awake() {
    // A mask already on the object keeps its own settings; only one added here has its graphic
    // hidden.
    if (gameObject().GetComponent<Mask>() == nullptr) {
        gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    }
    m_content = &gameObject().AddChild("Content");
    // The content spans the width and hangs from the top edge, so a positive y position moves it
    // up by the scroll distance.
    m_content->rect().SetAnchors({0, 1}, {1, 1});
    m_content->rect().SetPivot({0.5f, 1});
    m_content->rect().SetSizeDelta({0, 0});
}

float ListView::viewportHeight() const { return rect().size().y; }

// Zero when the rows are shorter than the viewport, so such a list can't scroll.
float ListView::MaxScroll() const { return std::max(0.0f, m_contentHeight - viewportHeight()); }

float ListView::NormalizedScrollPosition() const {
    const float max = MaxScroll();
    return max <= 0 ? 0 : std::clamp(m_scroll / max, 0.0f, 1.0f);
}

void ListView::SetNormalizedScrollPosition(float position) {
    SetScrollPosition(std::clamp(position, 0.0f, 1.0f) * MaxScroll());
}

void ListView::SetScrollPosition(float position) {
    m_scroll = std::clamp(position, 0.0f, MaxScroll());
    Layout();
}

int ListView::visibleCount() const { return static_cast<int>(m_visible.size()); }

// Only a pooled view made from the same template object is reused, as the address is compared. The
// view leaves the pool before it is returned, so it can't be handed out twice.
ListCell& ListView::GetCellView(const Template& tmpl) {
    for (auto it = m_pool.begin(); it != m_pool.end(); ++it) {
        ListCell* cell = it->get();
        if (cell != nullptr && cell->m_template == &tmpl) {
            m_pool.erase(it);
            cell->gameObject().SetActive(true);
            return *cell;
        }
    }
    GameObject& object = Instantiate(tmpl, *m_content);
    ListCell* cell = object.GetComponent<ListCell>();
    if (cell == nullptr) {
        cell = &object.AddComponent<ListCell>();
    }
    cell->m_template = &tmpl;
    cell->m_cellIndex = m_made++;
    return *cell;
}

// The flag is cleared first so that the visibility callback can tell the row is leaving. Both
// callbacks run while the object is still active and dataIndex still names the old row.
void ListView::Recycle(ListCell& cell) {
    cell.m_active = false;
    if (cellViewVisibilityChanged) {
        cellViewVisibilityChanged(cell);
    }
    if (cellViewWillRecycle) {
        cellViewWillRecycle(cell);
    }
    cell.gameObject().SetActive(false);
    m_pool.emplace_back(&cell);
}

// Returns all shown rows to the pool before dropping the old offsets, so their views can serve the
// new data. Without a source the list ends up empty.
void ListView::ReloadData(float scrollPosition) {
    for (auto& [index, ref] : m_visible) {
        if (ListCell* cell = ref.get()) {
            Recycle(*cell);
        }
    }
    m_visible.clear();
    m_offsets.clear();
    m_sizes.clear();
    m_contentHeight = 0;
    const int count = m_source != nullptr ? m_source->GetNumberOfCells(*this) : 0;
    for (int i = 0; i < count; ++i) {
        const float size = m_source->GetCellViewSize(*this, i);
        // Each offset is the sum of the sizes before it: rows of 50, 30 and 40 start at 0, 50 and
        // 80, with a content height of 120.
        m_offsets.push_back(m_contentHeight);
        m_sizes.push_back(size);
        m_contentHeight += size;
    }
    m_content->rect().SetSizeDelta({0, m_contentHeight});
    m_velocity = 0;
    // Needs the new content height: with 1000 units of rows in a viewport of 400, a position of
    // 0.5 scrolls to 300.
    m_scroll = std::clamp(scrollPosition, 0.0f, 1.0f) * MaxScroll();
    Layout();
}

void ListView::Layout() {
    m_content->rect().SetAnchoredPosition({0, m_scroll});
    if (m_source == nullptr) {
        return;
    }
    const float top = m_scroll;
    const float bottom = m_scroll + viewportHeight();
    // Rows that left the view go back to the pool.
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        const int i = it->first;
        ListCell* cell = it->second.get();
        // A row that only touches an edge is out of view. The index is checked first because the
        // offsets may be fewer than the indexes held.
        const bool inView = i < static_cast<int>(m_offsets.size()) && m_offsets[static_cast<size_t>(i)] < bottom &&
                            m_offsets[static_cast<size_t>(i)] + m_sizes[static_cast<size_t>(i)] > top;
        if (cell == nullptr || !inView) {
            if (cell != nullptr) {
                Recycle(*cell);
            }
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    // Rows that came into view get a view.
    const auto first = std::upper_bound(m_offsets.begin(), m_offsets.end(), top);
    // The row before the first offset beyond the top edge is the one that crosses it. With offsets
    // 0, 50 and 100 and a scroll of 60, upper_bound gives 2, so the loop starts at row 1.
    int i = std::max(0, static_cast<int>(first - m_offsets.begin()) - 1);
    for (; i < static_cast<int>(m_offsets.size()) && m_offsets[static_cast<size_t>(i)] < bottom; ++i) {
        // A row that already has a view is skipped, or the source would be asked for a second one.
        if (m_visible.count(i) != 0 || m_offsets[static_cast<size_t>(i)] + m_sizes[static_cast<size_t>(i)] <= top) {
            continue;
        }
        ListCell& cell = m_source->GetCellView(*this, i, m_made);
        cell.m_dataIndex = i;
        cell.m_active = true;
        GameObject& object = cell.gameObject();
        object.rect().SetAnchors({0, 1}, {1, 1});
        object.rect().SetPivot({0.5f, 1});
        object.rect().SetSizeDelta({0, m_sizes[static_cast<size_t>(i)]});
        // The y axis points up, so rows further down get more negative positions.
        object.rect().SetAnchoredPosition({0, -m_offsets[static_cast<size_t>(i)]});
        m_visible[i] = &cell;
        if (cellViewVisibilityChanged) {
            cellViewVisibilityChanged(cell);
        }
    }
}

// Screen pixels per canvas unit; abs keeps it positive on a mirrored canvas.
float ListView::PixelsPerUnit() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return canvas != nullptr ? std::abs(canvas->toScreen().a) : 1.0f;
}

void ListView::OnPointerDown(PointerEventData&) { m_velocity = 0; }

void ListView::OnBeginDrag(PointerEventData&) {
    m_dragging = true;
    m_dragStartScroll = m_scroll;
    m_velocity = 0;
}

void ListView::OnDrag(PointerEventData& data) {
    // A finger moving up (screen y falling) pulls the content up: the scroll distance grows.
    const float units = -data.delta.y / PixelsPerUnit();
    SetScrollPosition(m_scroll + units);
    // The floor of one millisecond keeps a tiny or zero frame time from giving a huge speed.
    const float dt = std::max(1e-3f, Engine::Current().time().unscaledDeltaTime());
    // Averages the old and new speed to smooth uneven movement: from rest, 20 units in 0.02 s is
    // 1000 per second, and 500 is stored.
    m_velocity = Lerp(m_velocity, units / dt, 0.5f);
}

void ListView::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ListView::OnScroll(Vec2, float amount) {
    m_velocity = 0;
    SetScrollPosition(m_scroll - amount * 120.0f);
}

// Carries the fling on after a drag. The decay is a power of the frame time, so it doesn't depend
// on the frame rate: two steps of half a second each keep about 37%, together 13.5%.
void ListView::Update() {
    if (m_dragging || m_velocity == 0) {
        return;
    }
    const float dt = Engine::Current().time().unscaledDeltaTime();
    // The fling keeps 13.5% of its speed per second.
    m_velocity *= std::pow(0.135f, dt);
    if (std::abs(m_velocity) < 1.0f) {
        m_velocity = 0;
        return;
    }
    const float before = m_scroll;
    SetScrollPosition(m_scroll + m_velocity * dt);
    // An unchanged position means the clamp stopped it at an end of the list.
    if (m_scroll == before) {
        m_velocity = 0;
    } else {
        Engine::Current().RequestFrame();  // the fling goes on
    }
}

}  // namespace engine

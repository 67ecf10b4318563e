#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class ListView;

// A row of a recycling list: the list sets which data row it shows and whether it is in view.
class ListCell : public Component {
public:
    int dataIndex() const { return m_dataIndex; }
    int cellIndex() const { return m_cellIndex; }
    bool active() const { return m_active; }

private:
    friend class ListView;
    int m_dataIndex = -1;
    int m_cellIndex = -1;
    bool m_active = false;
    const Template* m_template = nullptr;
};

// What a list shows: how many rows, how tall each is, and the view of a row.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    // A row view for dataIndex, usually from ListView::GetCellView; cellIndex counts views made.
    virtual ListCell& GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

// A vertical list that keeps only the rows in view alive and reuses the ones that scroll away.
// It scrolls by dragging (with a fling that slows down), by the mouse wheel, and by code; its own
// rectangle is the viewport and clips the rows. Give its object an image to catch drags between rows.
class ListView : public Component, public IDragHandler, public IPointerDownHandler, public IScrollHandler {
public:
    void SetDataSource(ListDataSource* source) { m_source = source; }
    // Called when a row view comes into view or leaves it (its active flag tells which).
    std::function<void(ListCell&)> cellViewVisibilityChanged;
    // Called when a row view is about to show another row.
    std::function<void(ListCell&)> cellViewWillRecycle;

    // Rebuilds the rows from the data source and scrolls to a normalised position (0 top, 1 bottom).
    void ReloadData(float scrollPosition = 0);
    // A row view made from tmpl: a recycled one if there is one, else a new one.
    ListCell& GetCellView(const Template& tmpl);

    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float position);
    float scrollPosition() const { return m_scroll; }
    void SetScrollPosition(float position);
    float contentHeight() const { return m_contentHeight; }
    float viewportHeight() const;
    GameObject& content() { return *m_content; }
    int visibleCount() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(Vec2 position, float amount) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float MaxScroll() const;
    float PixelsPerUnit() const;
    void Layout();
    void Recycle(ListCell& cell);

    ListDataSource* m_source = nullptr;
    GameObject* m_content = nullptr;
    std::vector<float> m_offsets;  // top of each row, from the content's top
    std::vector<float> m_sizes;
    float m_contentHeight = 0;
    float m_scroll = 0;  // distance scrolled from the top, in canvas units
    float m_velocity = 0;
    bool m_dragging = false;
    float m_dragStartScroll = 0;
    std::map<int, Ref<ListCell>> m_visible;  // data index → row view
    std::vector<Ref<ListCell>> m_pool;
    int m_made = 0;
};

}  // namespace engine

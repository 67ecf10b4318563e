/*
 * Fills one list row from consecutive items and passes clearing and recycling on to its cells.
 */
#include "crests/CellView.h"

void CellView::SetData(const std::vector<std::shared_ptr<Data>>& data, int startingIndex,
                       RowCellView::SelectedDelegate selected) {
    for (std::size_t k = 0; k < rowCellViews.size(); ++k) {
        // With 10 items, a row of four starting at 8 gives its last two cells null.
        const int index = startingIndex + static_cast<int>(k);
        rowCellViews[k]->SetData(index, index < static_cast<int>(data.size()) ? data[static_cast<std::size_t>(index)] : nullptr,
                                 selected);
    }
}

void CellView::ClearImage() {
    for (RowCellView* cell : rowCellViews) {
        cell->ClearImage();
    }
}

void CellView::WillRecycle() {
    for (RowCellView* cell : rowCellViews) {
        cell->WillRecycle();
    }
}

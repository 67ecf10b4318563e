#pragma once

#include <memory>
#include <vector>

#include "crests/Data.h"
#include "crests/RowCellView.h"
#include "engine/ui/ListView.h"

// One row of the collection list: its crest cells, filled from the items from a starting index.
class CellView : public engine::ListCell {
public:
    std::vector<RowCellView*> rowCellViews;  // set in the row template

    void SetData(const std::vector<std::shared_ptr<Data>>& data, int startingIndex, RowCellView::SelectedDelegate selected);
    void ClearImage();
    void WillRecycle();
};

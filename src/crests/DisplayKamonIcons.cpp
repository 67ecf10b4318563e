/*
 * Feeds the collection list with rows of crest items. LoadData builds the items in master order
 * and reloads the list, which then asks for the row count, the row size and the cells; a row gets
 * its items only when it becomes visible. A touch comes back through CellViewSelected, which
 * updates the items, and these tell their listeners.
 */
#include "crests/DisplayKamonIcons.h"

#include <cmath>
#include <string>

#include "crests/CellView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"

DisplayKamonIcons::DisplayKamonIcons()
    : _GameMaster(std::make_shared<GameMaster>()), _ProgressData(std::make_shared<ProgressData>()) {}

void DisplayKamonIcons::OnStateAwake() {
    engine::ListView& list = engine::Required(scroller, "DisplayKamonIcons.scroller");
    // Both callbacks hold this, so they must not be called after this object is gone.
    list.cellViewVisibilityChanged = [this](engine::ListCell& cell) { CellViewVisibilityChanged(cell); };
    list.cellViewWillRecycle = [this](engine::ListCell& cell) { CellViewWillRecycle(cell); };
    list.SetDataSource(this);
}

void DisplayKamonIcons::OnStateBegin() { LoadData(_ScrollPosition.Value()); }

void DisplayKamonIcons::LoadData(float scrollPosition) {
    // Items are shared and may outlive the clearing of _data; without its delegate an old item can
    // no longer call into a cell.
    for (const auto& item : _data) {
        item->selectedChanged = nullptr;
    }
    const std::shared_ptr<GameMaster> master = _GameMaster.Value();
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    _data.clear();
    for (const KamonMaster& crest : master->kamonMasters) {
        auto item = std::make_shared<Data>();
        item->master = crest;
        if (const KamonData* entry = progress->Find(crest.kamonName)) {
            // The item holds a copy, so later progress shows only after the next LoadData.
            item->kamonData = *entry;
        } else {
            // The merge gives every crest an entry; one without shows as sealed rather than as nothing.
            item->kamonData.kamonName = crest.kamonName;
        }
        _data.push_back(std::move(item));
    }
    // Comes last, since the list's questions are answered from _data.
    scroller->ReloadData(scrollPosition);
}

int DisplayKamonIcons::GetNumberOfCells(engine::ListView&) {
    // Keeps the division below from a zero or negative divisor.
    if (numberOfCellsPerRow <= 0) {
        return 0;
    }
    // Rounds up so that a partly filled last row counts: 12 items at five a row give 2.4, so 3
    // rows.
    return static_cast<int>(std::ceil(static_cast<float>(_data.size()) / static_cast<float>(numberOfCellsPerRow)));
}

float DisplayKamonIcons::GetCellViewSize(engine::ListView&, int) { return kRowSize; }

engine::ListCell& DisplayKamonIcons::GetCellView(engine::ListView& list, int dataIndex, int) {
    engine::ListCell& cell = list.GetCellView(cellViewTemplate);
    const int first = dataIndex * numberOfCellsPerRow;
    // Only the name is set here: row 2 at five a row becomes "Cell 10 to 14", even when the items
    // end before 14.
    cell.gameObject().SetName("Cell " + std::to_string(first) + " to " + std::to_string(first + numberOfCellsPerRow - 1));
    return cell;
}

void DisplayKamonIcons::CellViewVisibilityChanged(engine::ListCell& cellView) {
    auto* row = dynamic_cast<CellView*>(&cellView);
    if (row == nullptr) {
        return;
    }
    if (cellView.active()) {
        // The second argument is the row's first item, so row 2 starts at item 10.
        row->SetData(_data, cellView.dataIndex() * numberOfCellsPerRow,
                     [this](RowCellView* cell) { CellViewSelected(cell); });
    } else {
        row->ClearImage();
    }
}

void DisplayKamonIcons::CellViewWillRecycle(engine::ListCell& cellView) {
    if (auto* row = dynamic_cast<CellView*>(&cellView)) {
        row->WillRecycle();
    }
}

void DisplayKamonIcons::CellViewSelected(RowCellView* cellView) {
    if (cellView == nullptr) {
        return;
    }
    // Walks through all items so that the earlier selection is dropped too; an item whose value
    // stays the same notifies no one.
    for (std::size_t i = 0; i < _data.size(); ++i) {
        _data[i]->Selected(static_cast<int>(i) == cellView->DataIndex());
    }
}

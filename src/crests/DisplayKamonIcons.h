#pragma once

#include <memory>
#include <vector>

#include "crests/Data.h"
#include "crests/RowCellView.h"
#include "engine/core/Template.h"
#include "engine/fsm/StateMachine.h"
#include "engine/ui/ListView.h"
#include "records/TypedWrappers.h"

class CellView;

// The collection list's data source: one item per master crest, five to a row of 164 units. On
// entering it rebuilds the items from the master and the progress and reloads the list at the
// stored scroll position.
class DisplayKamonIcons : public engine::fsm::StateBehaviour, public engine::ListDataSource {
public:
    static constexpr float kRowSize = 164;

    DisplayKamonIcons();

    engine::ListView* scroller = nullptr;
    engine::Template cellViewTemplate;
    int numberOfCellsPerRow = 5;
    FlexibleGameMaster _GameMaster;
    FlexibleProgressData _ProgressData;
    engine::fsm::Flexible<float> _ScrollPosition{0.0f};

    void LoadData(float scrollPosition);
    const std::vector<std::shared_ptr<Data>>& data() const { return _data; }

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell& GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;
    void CellViewVisibilityChanged(engine::ListCell& cellView);
    void CellViewWillRecycle(engine::ListCell& cellView);
    // Selects the item of the touched cell and no other.
    void CellViewSelected(RowCellView* cellView);

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    std::vector<std::shared_ptr<Data>> _data;
};

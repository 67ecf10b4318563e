#pragma once

#include "puzzle/HintLines.h"
#include "puzzle/RowStreakItem.h"

// The row hints ("record" means row): one line per row.
class RecordHintsAreaController final : public HintLinesArea<HintAxis::Row, RowStreakItem> {
public:
    engine::Template _rowStreakTemplate;
    int _focusY = 0;

    void setFocusY(int y) { _focusY = y; }

protected:
    const engine::Template& LineTemplate() const override { return _rowStreakTemplate; }
    int Focus() const override { return _focusY; }
};

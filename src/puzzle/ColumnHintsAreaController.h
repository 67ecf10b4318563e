/*
 * Gives the shared hint-area base the column template and the focused column, which the cursor
 * updates before it has lines re-evaluated.
 */
#pragma once

#include "puzzle/ColStreakItem.h"
#include "puzzle/HintLines.h"

// The column hints: one line per column.
class ColumnHintsAreaController final : public HintLinesArea<HintAxis::Column, ColStreakItem> {
public:
    engine::Template _colStreakTemplate;
    int _focusX = 0;

    void setFocusX(int x) { _focusX = x; }

protected:
    const engine::Template& LineTemplate() const override { return _colStreakTemplate; }
    int Focus() const override { return _focusX; }
};

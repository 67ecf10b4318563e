#pragma once

#include <functional>

#include "records/GameMaster.h"
#include "records/ProgressData.h"

// One item of the collection list: a crest's master entry, its progress, and whether it is selected.
class Data {
public:
    using SelectedChangedDelegate = std::function<void(bool selected)>;

    KamonMaster master;
    KamonData kamonData;
    // Called when Selected changes; the crest cell that shows the item listens to it.
    SelectedChangedDelegate selectedChanged;

    bool Selected() const { return _selected; }
    // Stores a new value and tells selectedChanged; setting the current value does nothing.
    void Selected(bool selected) {
        if (selected == _selected) {
            return;
        }
        _selected = selected;
        if (selectedChanged) {
            selectedChanged(selected);
        }
    }

private:
    bool _selected = false;
};

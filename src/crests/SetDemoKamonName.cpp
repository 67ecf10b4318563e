/*
 * Picks one name by index and works out the index for the next visit, so entries run round the
 * list if _OutIndex is fed back into _GetIndex.
 */
#include "crests/SetDemoKamonName.h"

#include "engine/core/Log.h"

SetDemoKamonName::SetDemoKamonName() : _DemoKamonNames(std::make_shared<DemoKamonNames>()) {}

void SetDemoKamonName::OnStateBegin() {
    const auto& list = _DemoKamonNames.Value()->demoKamonName;
    if (list.empty()) {
        Transition(_NoLoopState);
        return;
    }
    const int count = static_cast<int>(list.size());
    int i = _GetIndex.Value();
    if (i < 0 || i >= count) {
        engine::Log::Error("the demo's index " + std::to_string(i) + " lies outside its " + std::to_string(count) +
                           " names; it starts again from the first");
        i = 0;
    }
    _TargetKamonName.SetValue(list[static_cast<std::size_t>(i)]);
    // With 3 names, index 1 gives 2 and index 2 gives 0.
    _OutIndex.SetValue(i + 1 < count ? i + 1 : 0);
    Transition(_LoopState);
}

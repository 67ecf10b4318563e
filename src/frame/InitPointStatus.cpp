/*
 * Finds the points text once on awake and refreshes it at each entry; the constructor supplies a
 * default record to read from.
 */
#include "frame/InitPointStatus.h"

#include "engine/core/Required.h"
#include "frame/NowPointTextController.h"

InitPointStatus::InitPointStatus() : _ProgressData(std::make_shared<ProgressData>()) {}

void InitPointStatus::OnStateAwake() {
    _NowPointText =
        &engine::RequiredComponent<NowPointTextController>(_NowPointTextObject, "InitPointStatus._NowPointTextObject");
}

void InitPointStatus::OnStateBegin() { _NowPointText->SetPoint(_ProgressData.Value()->points); }

#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The flash tiles and hint lines play on their overlay image when a line is solved: after `timing`
// the overlay fades in, holds, and fades out; `done` runs at the end.
std::shared_ptr<engine::Sequence> StartFlash(engine::Image& overlay, float timing, std::function<void()> done);
// Cuts a flash short and hides the overlay.
void StopFlash(engine::Image& overlay, std::shared_ptr<engine::Sequence>& sequence);

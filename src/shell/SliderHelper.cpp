/*
 * Finds the slider on its own object when it wakes, and on Release sends subscribers the value it
 * holds then.
 */
#include "shell/SliderHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Slider.h"

void SliderHelper::Awake() { slider = &engine::RequiredComponent<engine::Slider>(&gameObject(), "SliderHelper.slider"); }

void SliderHelper::Release() { changeValueSubject.OnNext(slider->value()); }

void SliderHelper::OnPointerUp(engine::PointerEventData&) { Release(); }

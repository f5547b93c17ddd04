#pragma once

#include "engine/widgets/drop_down.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"

namespace zestova {

// The less common controls of the shared look; kit.h has the everyday ones.

Slider& AddSlider(Object& parent, std::string name, Vec2 at, float width);
Toggle& AddToggle(Object& parent, std::string name, std::string_view label, Vec2 at);
/// It draws no background, so put a "ui/well" beneath it. A vertical one has a thumb.
ScrollView& AddScrollView(Object& parent, std::string name, Vec2 at, Vec2 size, Axis axis = Axis::Vertical);
DropDown& AddDropDown(Object& parent, std::string name, std::vector<std::string> options, Vec2 at, float width);
TextField& AddTextField(Object& parent, std::string name, std::string placeholder, Vec2 at, float width);

} // namespace zestova

/*
 * Assembles the less common controls from child objects and pictures, then adds the widget
 * component that drives them. The parts are built first because a widget's constructor takes
 * references to those it moves, shows or hides. Labels and thumbs are attached to the finished
 * widget afterwards. The caller gets the widget back, and its object is the root of the whole
 * control.
 */
#include "engine/kit/controls.h"

#include "engine/kit/kit.h"

namespace zestova {

namespace {

constexpr float kFieldHeight = 50;

} // namespace

Slider& AddSlider(Object& parent, std::string name, Vec2 at, float width) {
  Image& fill = AddBar(parent, std::move(name), at, {width, 30});
  Object& bar = *fill.Self().Parent();
  Slider& slider = bar.Add<Slider>(fill, AddImage(bar, "ui/knob").Self());
  // The bar is only 30 high, so the tap area reaches 21 units above and below it and 30 past
  // either end.
  slider.area = Rect::Around({}, {width + 60, 72});
  slider.SetValue(0);
  return slider;
}

Toggle& AddToggle(Object& parent, std::string name, std::string_view label, Vec2 at) {
  Object& object = parent.AddChild(std::move(name), at, Vec2(48));
  Object& face = AddImage(object, "ui/check-box", {}, object.size).Self();
  Toggle& toggle = object.Add<Toggle>(face, AddImage(face, "ui/tick", {3, 4}, Vec2(44)).Self().Hide());
  toggle.label = AddNote(object, label, {34, 0}, 22);
  toggle.label->style.align = Align::Left;
  return toggle;
}

ScrollView& AddScrollView(Object& parent, std::string name, Vec2 at, Vec2 size, Axis axis) {
  Object& window = parent.AddChild(std::move(name), at, size);
  window.clipsChildren = true;
  ScrollView& view = window.Add<ScrollView>(window.AddChild("Content", {}, size), axis);
  if (axis == Axis::Vertical) {
    view.thumb = AddImage(window, "ui/card-gold", {-9, 0}, {16, 80}).Self().Anchor(anchor::kRight).Hide();
  }
  return view;
}

DropDown& AddDropDown(Object& parent, std::string name, std::vector<std::string> options, Vec2 at, float width) {
  constexpr float kRowHeight = 40;
  Object& object = parent.AddChild(std::move(name), at, {width, kFieldHeight});
  Object& face = AddImage(object, "ui/field", {}, object.size).Self();
  AddImage(face, "ui/glyph-down", {width / 2 - 26, 0}, Vec2(26));

  const float height = float(options.size()) * kRowHeight;
  // With three options the height is 120, so the list's centre is at -93 and its card is 144 high.
  // The card's top, at -21, tucks 4 units under the field's lower edge at -25, and the first row
  // begins 8 units below that edge.
  Object& list = object.AddChild("List", {0, -(kFieldHeight + height) / 2 - 8}, {width, height + 24}).Hide();
  list.layer = layer::kHint;
  list.Add<Image>("ui/card-cream");
  // A bare button far larger than the list, so that a tap which reaches it instead of a row closes
  // the list.
  AddPictureButton(list, "Outside", "", {}, Vec2(4000)).clicked.Connect(list, [&list] { list.Hide(); });

  // The loop below still reads the options, so they must not be moved from here.
  DropDown& dropDown = object.Add<DropDown>(face, list, options);
  dropDown.label = AddNote(face, "", {-14, 0}, 22, {width - 70, 0});
  dropDown.SetValue(0);
  for (int i = 0; i < int(options.size()); ++i) {
    const Vec2 size{width - 16, kRowHeight};
    Button& row = AddPictureButton(list, "Option" + std::to_string(i), "",
                                   {0, height / 2 - (float(i) + 0.5f) * kRowHeight}, size);
    // Without an area of its own a row would get the fingertip padding, which could spill over
    // onto its neighbours.
    row.area = Rect::Around({}, size);
    row.label = AddNote(row.Face(), options[i], {}, 22, {size.x - 16, 0});
    row.clicked.Connect(dropDown, [&dropDown, i] { dropDown.Choose(i); });
  }
  return dropDown;
}

TextField& AddTextField(Object& parent, std::string name, std::string placeholder, Vec2 at, float width) {
  Object& field = parent.AddChild(std::move(name), at, {width, kFieldHeight});
  field.Add<Image>("ui/field");
  return field.Add<TextField>(AddNote(field, "", {}, 22, {width - 28, 0}), std::move(placeholder));
}

} // namespace zestova

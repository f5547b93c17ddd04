/*
 * Builds a scrolling list of equal rows: AddRowList makes the well and its view, AddRow appends
 * cards, and the text helpers fill them.
 */
#include "menus/widgets/row_list.h"

#include "engine/kit/controls.h"

namespace zestova {
namespace {

constexpr float kWellRim = 7, kEndGap = 4, kThumbRoom = 16;
constexpr Color kTitleInk = Color::Hex(0xc22b2b);

} // namespace

ScrollView& AddRowList(Object& parent, std::string name, Vec2 at, Vec2 size) {
  AddImage(parent, "ui/well", at, size);
  return AddScrollView(parent, std::move(name), at, size - 2 * kWellRim);
}

Object& AddRow(ScrollView& list, std::string name, float height) {
  Object& content = list.Content();
  // The row is 16 narrower than the list and shifted 8 to the left, which leaves all 16 free at
  // the right for the thumb.
  Object& row = content.AddChild(std::move(name), {-kThumbRoom / 2, 0}, {list.Self().size.x - kThumbRoom, height});
  row.Anchor(anchor::kTop).Add<Image>("ui/card-cream");
  // The new row is already counted, hence the minus one. Place and length both assume that the
  // content holds nothing but rows of this height.
  PlaceRow(row, content.ChildCount() - 1);
  list.SetContentLength(float(content.ChildCount()) * height + 2 * kEndGap);
  return row;
}

void PlaceRow(Object& row, int index) {
  // With rows 100 high, rows 0 and 1 have their centres at -54 and -154.
  row.position.y = -kEndGap - (float(index) + 0.5f) * row.size.y;
}

Text& AddRowNote(Object& row, Vec2 left, float size, Vec2 box) {
  // Text is placed by its centre: a left of -200 and a width of 300 give -50.
  Text& text = AddNote(row, "", left + Vec2(box.x / 2, 0), size, box);
  text.style.align = Align::Left;
  return text;
}

Text& AddRowTitle(Object& row, Vec2 left, float width) {
  Text& text = AddRowNote(row, left, 30, {width, 0});
  text.style.color = kTitleInk;
  return text;
}

} // namespace zestova

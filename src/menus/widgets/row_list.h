#pragma once

#include "engine/kit/kit.h"
#include "engine/widgets/scroll_view.h"

namespace zestova {

// A well with equal cards that scroll up and down in it.

ScrollView& AddRowList(Object& parent, std::string name, Vec2 at, Vec2 size);
/// A cream card as wide as the list, after the rows that are there.
Object& AddRow(ScrollView& list, std::string name, float height);
void PlaceRow(Object& row, int index);
/// Brown text that starts at `left`.
Text& AddRowNote(Object& row, Vec2 left, float size, Vec2 box);
/// A row's bold first line, which starts at `left`.
Text& AddRowTitle(Object& row, Vec2 left, float width);

} // namespace zestova

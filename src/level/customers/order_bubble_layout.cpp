/*
 * Builds the order bubble and arranges it for the number of items still owed. AddOrderBubble
 * creates the objects once, mostly without a place or size. SetOrderPositions then picks a paper
 * shape for the remaining rows and places the icons, the bar and the like icon on it, and
 * ShowPatience fits the fill into the bar. The icons and the bar are children of the paper, so
 * they move with it.
 */
#include "engine/kit/kit.h"
#include "engine/save/save_store.h"
#include "level/customers/order_bubble.h"
#include "level/effects/interface_effects.h"
#include "level/seats.h"
#include "level/world_layers.h"

#include <algorithm>

namespace zestova {
namespace {

// Measures are in art pixels, y down. Those of a shape are from the middle of the paper's bottom edge.
struct Shape {
  /// How far that edge lies below the tail.
  float drop;
  float barHeight;
  std::array<float, OrderBubble::kSlots> iconY;
};
// Indexed by rows minus one. The shorter shapes leave zeros at the end of iconY, which are not
// read, as there are never more icons shown than rows.
constexpr std::array<Shape, OrderBubble::kSlots> kShapes{
    {{66, 106, {-76}}, {126, 186, {-170, -64}}, {136, 272, {-260, -160, -60}}}};

constexpr Vec2 kTailFromSeat = ArtStep(-108, -170);
constexpr float kPaperFromTail = -118;
constexpr float kIconX = 14;
constexpr float kBarX = -72, kBarFoot = -22, kBarWidth = 18, kBarRim = 2;
constexpr float kFillWidth = kBarWidth - 2 * kBarRim;

/// Sizes an order's icon by its kind, so that a glass and a plate look equally large.
struct ScaleSetterOrders {
  static constexpr Vec2 kDish = ArtSize(135, 96), kDrink = ArtSize(110, 96), kSide = ArtSize(118, 90);

  static void SetScale(Object& icon, std::string_view code) {
    icon.size = code == "D" ? kDrink : code == "S" ? kSide : kDish;
  }
};

std::string_view FillSprite(float patience) {
  // The limits belong to the lower colour: exactly 0.5 is amber and exactly 0.2 is red.
  if (patience > 0.5f) return "customers/patience-green";
  return patience > 0.2f ? "customers/patience-amber" : "customers/patience-red";
}

Image& AddPicture(Object& parent, std::string name, std::string_view sprite = {}) {
  return parent.AddChild(std::move(name)).Add<Image>(sprite);
}

} // namespace

OrderBubble& AddOrderBubble(Object& figure) {
  Object& holder = figure.AddChild("Order");
  holder.layer = layer::kBubbles;
  Object& bubble = holder.AddChild("Bubble", kTailFromSeat).Hide();
  Image& paper = AddPicture(bubble, "Paper");
  Object& sheet = paper.Self();

  OrderBubble::Parts parts{.bubble = bubble, .paper = paper};
  for (int slot = 0; slot < OrderBubble::kSlots; ++slot)
    parts.products[slot] = AddPicture(sheet, Key("Product", slot + 1));
  // The tick keeps this one place because it shows just when nothing is owed, and then the one-row
  // shape is in use.
  parts.tick = AddImage(sheet, "ui/tick", ArtStep(kIconX, kShapes[0].iconY[0]), ArtSize(88, 88)).Self();
  parts.tick->Add<ChalkFiller>();
  parts.patienceBarBG = AddPicture(sheet, "PatienceBar", "customers/patience-back").Self();
  parts.patienceBarFG = AddPicture(*parts.patienceBarBG, "Fill");
  parts.likeIcon = AddImage(sheet, "ui/like", {}, ArtSize(50, 50)).Self();
  return holder.Add<OrderBubble>(parts);
}

void OrderBubble::SetOrderPositions() {
  // Struck codes are blanked, not removed, so the blanks give the number served. With {"", "S",
  // "D"} two are owed: the two-row shape is used, S moves up to -170 and D stands at -64.
  const int owed = kSlots - int(std::ranges::count(codes_, ""));
  // At least one row, so that paper remains to carry the tick after the last item.
  const int rows = std::max(owed, 1);
  const Shape& shape = kShapes[rows - 1];
  parts_.paper->SetSprite(Key("customers/bubble-", rows));
  parts_.paper->Self().Place(ArtStep(kPaperFromTail, shape.drop));
  parts_.tick->Show(owed == 0);

  for (int slot = 0, row = 0; slot < kSlots; ++slot) {
    Object& icon = parts_.products[slot]->Self().Show(!codes_[slot].empty());
    if (codes_[slot].empty()) continue;
    ScaleSetterOrders::SetScale(icon.Place(ArtStep(kIconX, shape.iconY[row++])), codes_[slot]);
  }

  // The like icon marks the half of the bar, down to which a customer still gives one.
  const float barMiddle = kBarFoot - shape.barHeight / 2;
  parts_.patienceBarBG->Place(ArtStep(kBarX, barMiddle)).size = ArtSize(kBarWidth, shape.barHeight);
  parts_.likeIcon->Place(ArtStep(kBarX - 8, barMiddle));
  // Must come after the bar has its new size, from which the fill is measured.
  ShowPatience();
}

void OrderBubble::ShowPatience() {
  const float room = parts_.patienceBarBG->size.y / kWorldUnitsPerArtPixel - 2 * kBarRim;
  // Never shorter than it is wide, so a stub of 14 pixels remains even at zero patience.
  const float height = std::max(room * patience_, kFillWidth);
  parts_.patienceBarFG->SetSprite(FillSprite(patience_));
  // The offset keeps the foot of the fill on the bottom rim. A one-row bar has 102 pixels of room;
  // at half patience the fill is 51 high and its middle lies 25.5 below the bar's.
  parts_.patienceBarFG->Self().Place(ArtStep(0, (room - height) / 2)).size = ArtSize(kFillWidth, height);
}

} // namespace zestova

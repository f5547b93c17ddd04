#include "level/customers/order_bubble.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"

#include <algorithm>

namespace zestova {

void OrderBubble::Reset() {
  parts_.bubble->Hide();
  parts_.likeIcon->Hide();
  parts_.patienceBarBG->Show().scale = {1, 1};
  parts_.patienceBarFG->SetEnabled(true);
  codes_ = {};
  patience_ = 1;
}

void OrderBubble::DisplayCustomerOrder(const std::vector<std::string>& codes, int restaurant) {
  for (int slot = 0; slot < std::min(kSlots, int(codes.size())); ++slot) {
    codes_[slot] = codes[slot];
    parts_.products[slot]->SetSprite(fmt::format("Restaurant-{}/Orders/{}", restaurant, codes[slot]));
  }
  SetOrderPositions();
}

void OrderBubble::Open(bool withLikeIcon) {
  parts_.likeIcon->Show(withLikeIcon);
  parts_.bubble->Show().scale = {0.2f, 0.2f};
  ScaleTo(*parts_.bubble, {1, 1}, 0.3f, Ease::OutBack);
}

void OrderBubble::Strike(std::string_view code) {
  const auto slot = std::ranges::find(codes_, code);
  if (slot == codes_.end()) return;
  slot->clear();
  SetOrderPositions();
  PunchScale(*parts_.bubble, {0.08f, 0.08f}, 0.4f);
}

void OrderBubble::ChangePatience(float share) {
  patience_ = std::min(patience_ + share, 1.f);
  ShowPatience();
}

void OrderBubble::HidePatienceFill() {
  parts_.patienceBarFG->SetEnabled(false);
}

void OrderBubble::HideLikeIcon() {
  parts_.likeIcon->Hide();
}

void OrderBubble::WaveLikeIcon() {
  if (!parts_.likeIcon->IsShown()) return;
  PunchScale(*parts_.likeIcon, {0.3f, 0.3f}, 1);
  After(0.8f, [this] { HideLikeIcon(); });
}

void OrderBubble::PopBar() {
  // The bar stands upright in the bubble, so it shrinks whole instead of folding up sideways as the bubble does.
  Start(AnimateChar(parts_.patienceBarBG, {1.12f, 1.12f}, {0.01f, 0.01f}));
}

void OrderBubble::Pop() {
  // Only the width changes: the bubble folds up towards its tail. It rests at its full width, which the pop first
  // stretches by about a quarter.
  Start(AnimateChar(parts_.bubble, {1.27f, 1}, {0.01f, 1}));
}

Routine OrderBubble::AnimateChar(Handle<Object> object, Vec2 widest, Vec2 last) {
  ScaleTo(*object, widest, 0.1f, Ease::InOut);
  co_await Seconds(0.1f);
  ScaleTo(*object, last, 0.5f, Ease::InOut);
  co_await Seconds(0.5f);
  object->Hide();
}

} // namespace zestova

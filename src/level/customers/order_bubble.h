#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string>
#include <vector>

namespace zestova {

class Image;

/// A customer's speech bubble: an icon for each item still owed, and the patience bar. It grows and shrinks with
/// the order. It sits on a child of the figure that is always shown; the customer works it.
class OrderBubble : public Component {
public:
  static constexpr int kSlots = 3;

  struct Parts {
    /// Has its origin at the bubble's tail, where it pops from.
    Handle<Object> bubble;
    Handle<Image> paper;
    std::array<Handle<Image>, kSlots> products;
    /// Takes the place of the last icon.
    Handle<Object> tick;
    Handle<Object> patienceBarBG;
    Handle<Image> patienceBarFG;
    Handle<Object> likeIcon;
  };
  explicit OrderBubble(Parts parts) : parts_(std::move(parts)) {}

  /// Closed and empty, with a full bar.
  void Reset();
  void DisplayCustomerOrder(const std::vector<std::string>& codes, int restaurant);
  void Open(bool withLikeIcon);
  /// Takes away the first icon of that code.
  void Strike(std::string_view code);

  /// By a share of the whole bar, which never grows beyond full.
  void ChangePatience(float share);
  void HidePatienceFill();
  void HideLikeIcon();
  void WaveLikeIcon();

  void PopBar();
  void Pop();

private:
  /// These two are in order_bubble_layout.cpp, with the bubble's measures.
  void SetOrderPositions();
  void ShowPatience();
  Routine AnimateChar(Handle<Object> object, Vec2 widest, Vec2 last);

  Parts parts_;
  std::array<std::string, kSlots> codes_;
  float patience_ = 1;
};

OrderBubble& AddOrderBubble(Object& figure);

} // namespace zestova

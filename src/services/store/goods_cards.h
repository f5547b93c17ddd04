#pragma once

#include <string>
#include <string_view>

#include "engine/kit/kit.h"

namespace zestova {

struct Product;

/// Something for sale, with room for one button at its foot.
struct GoodsCard {
  Object& root;
  Image& picture;
  Vec2 buttonAt;
  Vec2 buttonSize;

  Button& AddBuyButton(std::string name, std::string_view label, Hue hue = Hue::Green,
                       std::string_view icon = {}) const;
  Button& AddBuyButton(std::string name, int productIndex) const;
};

inline constexpr float kShelfCardHeight = 212;

/// One of a row on the store's shelves.
GoodsCard AddShelfCard(Object& parent, std::string name, std::string_view card, std::string_view picture,
                       std::string_view caption, Vec2 at, float width);
/// One of a popup's two choices.
GoodsCard AddLargeCard(Object& parent, std::string name, std::string_view card, std::string_view picture,
                       std::string_view caption, Vec2 at, Vec2 size);
/// A pack or an offer, with everything in it listed. It is as tall as kOfferCardSize.
GoodsCard AddPackCard(Object& parent, int productIndex, std::string_view card, Vec2 at, float width);

/// An icon with an amount beside it.
struct PackContent {
  std::string_view icon;
  std::string amount;
};
/// All that a product grants but for its boosters: coins, gems, unlimited lives and no ads, in that order.
std::vector<PackContent> MainContents(const Product& product);

std::string ProductPicture(int productIndex);
std::string_view BoosterIcon(int booster);

} // namespace zestova

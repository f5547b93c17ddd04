/*
 * Builds the cards that goods are sold on and chooses their pictures. Each card function returns a
 * GoodsCard holding the root, the picture and the place and size for a button, and the caller then
 * adds the button through it. Pack cards also list their contents, which MainContents gathers from
 * the product and ListContents arranges in a well.
 */
#include "services/store/goods_cards.h"

#include <algorithm>
#include <fmt/core.h>
#include <vector>

#include "data/booster_icons.h"
#include "engine/kit/ornaments.h"
#include "engine/save/save_store.h"
#include "services/look/notice.h"
#include "services/purchases/products.h"
#include "services/store/store_widgets.h"

namespace zestova {

namespace {

// A pack's card, from its middle.
constexpr float kPackTitleY = 184, kPackPictureY = 92, kPackWellY = -62, kPackButtonY = -170;
constexpr float kPackWellHeight = 136, kContentsRowHeight = 42;

// `left` is the middle of the cell's left edge. With a width of 112 the text gets 112 - 36 - 6 =
// 70 and is centred at 75, so it runs from 40 to 110, just right of the icon.
void AddContent(Object& well, const PackContent& content, Vec2 left, float width) {
  constexpr float kIcon = 36;
  AddImage(well, content.icon, left + Vec2{kIcon / 2, 0}, Vec2(kIcon));
  const float textWidth = width - kIcon - 6;
  AddNote(well, content.amount, left + Vec2{width - textWidth / 2 - 2, 0}, 24, {textWidth, 0}).style.align =
      Align::Left;
}

/// Boosters `first` to `last` side by side, and how many of each when `count` is given.
void AddBoosterRow(Object& well, int first, int last, float y, float step, std::string_view count) {
  // The count takes a place of its own, so that the row stays centred with it. Four places at a
  // step of 52 start at x = -78 and end at 78.
  const int places = last - first + 1 + (count.empty() ? 0 : 1);
  float x = -step * float(places - 1) / 2;
  for (int booster = first; booster <= last; ++booster, x += step) {
    AddImage(well, BoosterIcon(booster), {x, y}, Vec2(step - 2));
  }
  if (!count.empty()) AddNote(well, count, {x, y}, 24);
}

void ListContents(Object& well, const Product& product) {
  const std::vector<PackContent> contents = MainContents(product);
  // The rows draw boosters 0 to kinds - 1 beside the count of booster 0. A product must therefore
  // grant an unbroken run of boosters from index 0, all in the same number.
  const int kinds = int(std::ranges::count_if(product.boosters, [](int count) { return count > 0; }));
  const std::string count = fmt::format("x{}", product.boosters[0]);
  const float column = well.size.x / 2 - 8;
  // A product without boosters is taken to be the ad removal, whatever else it grants.
  if (kinds == 0) {
    AddNote(well, "No more ad breaks or banners, for ever!", {}, 24, well.size - 24.f);
  } else if (contents.empty()) {
    // With nothing but boosters there is room for two rows. Seven kinds make four icons above, and
    // three icons and the count below.
    AddBoosterRow(well, 0, 3, 29, 52, "");
    AddBoosterRow(well, 4, kinds - 1, -29, 52, count);
  } else {
    // Fills a grid of two columns and two rows, enough for the four entries MainContents can
    // return. Entries 0 and 1 go in the upper row, 2 and 3 in the middle one, and the boosters
    // take the row below.
    for (int i = 0; i < int(contents.size()); ++i) {
      AddContent(well, contents[i], {i % 2 == 0 ? -column : 0, i < 2 ? kContentsRowHeight : 0}, column);
    }
    // The step shrinks to fit the well. With a column of 112, three kinds keep the full 42, while
    // seven kinds and the count get 224 / 8 = 28.
    AddBoosterRow(well, 0, kinds - 1, -kContentsRowHeight, std::min(42.f, 2 * column / float(kinds + 1)), count);
  }
}

} // namespace

Button& GoodsCard::AddBuyButton(std::string name, std::string_view label, Hue hue, std::string_view icon) const {
  Button& button = AddButton(root, std::move(name), label, buttonAt, hue, buttonSize, icon);
  button.TakeDoubleClickAsOne();
  return button;
}

Button& GoodsCard::AddBuyButton(std::string name, int productIndex) const {
  return AddPriceButton(root, std::move(name), productIndex, buttonAt, buttonSize);
}

GoodsCard AddShelfCard(Object& parent, std::string name, std::string_view card, std::string_view picture,
                       std::string_view caption, Vec2 at, float width) {
  Object& root = parent.AddChild(std::move(name), at, {width, kShelfCardHeight});
  root.Add<Image>(card);
  AddImage(root, "ui/glow", {0, 38}, Vec2(130));
  Image& image = AddImage(root, picture, {0, 46}, kGoodsSize * 0.68f);
  // StockBoosters looks this label up by the name "Caption" to shrink its text.
  AddLabel(root, caption, {0, -17}, 27, {width - 24, 0}).Self().name = "Caption";
  return {root, image, {0, -67}, {width - 20, 62}};
}

GoodsCard AddLargeCard(Object& parent, std::string name, std::string_view card, std::string_view picture,
                       std::string_view caption, Vec2 at, Vec2 size) {
  Object& root = AddShowcase(parent, std::move(name), card, at, size);
  Image& image = AddImage(root, picture, {0, 20}, kGoodsSize);
  AddLabel(root, caption, {0, size.y / 2 - 40}, 34, {size.x - 40, 0}).Self().name = "Caption";
  // The button's middle is 56 above the lower edge, so a card 400 high puts it at y = -144.
  return {root, image, {0, -size.y / 2 + 56}, {230, 80}};
}

GoodsCard AddPackCard(Object& parent, int productIndex, std::string_view card, Vec2 at, float width) {
  const Product& product = ProductAt(productIndex);
  Object& root = parent.AddChild(std::string(product.title), at, {width, kOfferCardSize.y});
  root.Add<Image>(card);
  AddRays(root, {0, kPackPictureY - 8}, 236, kGoodsRaysSpeed).Self().alpha = 0.7f;
  Image& image = AddImage(root, ProductPicture(productIndex), {0, kPackPictureY - 4}, kGoodsSize);
  AddLabel(root, product.title, {0, kPackTitleY}, 31, {width - 36, 0});
  Object& well = root.AddChild("Contents", {0, kPackWellY}, {width - 36, kPackWellHeight});
  well.Add<Image>("ui/well");
  ListContents(well, product);
  return {root, image, {0, kPackButtonY}, {200, 72}};
}

std::vector<PackContent> MainContents(const Product& product) {
  std::vector<PackContent> contents;
  // Amounts of zero are left out. The order of these checks decides which cell of the grid each
  // entry gets.
  if (product.coins > 0) contents.push_back({"ui/coin", std::to_string(product.coins)});
  if (product.gems > 0) contents.push_back({"ui/gem", std::to_string(product.gems)});
  if (product.unlimitedLifeHours > 0)
    contents.push_back({"ui/heart-infinite", fmt::format("{}h", product.unlimitedLifeHours)});
  if (product.removesAds) contents.push_back({"ui/no-ads", "No Ads"});
  return contents;
}

std::string ProductPicture(int productIndex) {
  // Must follow the product indexes from kDailyPack on: 13 - 12 = 1 gives "starter-pack". An index
  // past the last offer makes at() throw.
  constexpr std::array kPacks{"daily-pack", "starter-pack", "basic-pack", "offer-1", "offer-2"};
  if (productIndex >= product::kDailyPack)
    return fmt::format("store/{}", kPacks.at(productIndex - product::kDailyPack));
  // The ranges are tested from the highest down, so each test needs only its lower bound. Index 8
  // is gem picture 8 - 6 + 1 = 3, and an index below 1 falls through to the ad-free picture.
  if (productIndex >= product::kFirstGems) return Key("store/gems-", productIndex - product::kFirstGems + 1);
  if (productIndex >= product::kFirstCoins) return Key("store/coins-", productIndex);
  return "store/ad-free";
}

std::string_view BoosterIcon(int booster) {
  // Stops the build if the icon table and the number of booster kinds drift apart.
  static_assert(kBoosterIcons.size() == kBoosterKinds);
  return kBoosterIcons.at(booster);
}

} // namespace zestova

/*
 * Holds the fixed table of products and the lookups into it. A product's place in the table is its
 * index, which the price keys in the save, the listing order and BuyItems share, so moving an
 * entry would give saved prices to other products. The five entries that remove ads are the same
 * five that are marked as not consumable. Fields left out of an entry keep the defaults of
 * Product.
 */
#include "services/purchases/products.h"

#include "data/shared_preferences.h"
#include "engine/save/save_store.h"
#include "services/purchases/product_ids.h"

namespace zestova {

namespace {

// Lists seven counts by hand. With one more booster kind the last would get 0 here, and with one
// fewer this would not compile.
constexpr std::array<int, kBoosterKinds> OfEach(int count) {
  return {count, count, count, count, count, count, count};
}

// clang-format off
constexpr std::array<Product, product::kCount> kProducts{{
    {.id = product::NO_ADDS, .title = "Remove Ads", .defaultPrice = "1.99$", .consumable = false,
     .removesAds = true},
    {.id = product::COINS_1200, .title = "1200 Coins", .defaultPrice = "0.99$", .coins = 1200},
    {.id = product::COINS_6000, .title = "6000 Coins", .defaultPrice = "3.99$", .coins = 6000},
    {.id = product::COINS_15000, .title = "15000 Coins", .defaultPrice = "8.99$", .coins = 15000},
    {.id = product::COINS_30000, .title = "30000 Coins", .defaultPrice = "14.99$", .coins = 30000},
    {.id = product::COINS_50000, .title = "50000 Coins", .defaultPrice = "19.99$", .coins = 50000},
    {.id = product::GEMS_60, .title = "60 Gems", .defaultPrice = "0.99$", .gems = 60},
    {.id = product::GEMS_300, .title = "300 Gems", .defaultPrice = "3.99$", .gems = 300},
    {.id = product::GEMS_770, .title = "770 Gems", .defaultPrice = "8.99$", .gems = 770},
    {.id = product::GEMS_1500, .title = "1500 Gems", .defaultPrice = "14.99$", .gems = 1500},
    {.id = product::GEMS_3000, .title = "3000 Gems", .defaultPrice = "24.99$", .gems = 3000},
    {.id = product::GEMS_6000, .title = "6000 Gems", .defaultPrice = "39.99$", .gems = 6000},
    {.id = product::DailyPack, .title = "Daily Pack", .defaultPrice = "2.99$", .boosters = OfEach(3)},
    {.id = product::StarterPack, .title = "Starter Pack", .defaultPrice = "9.99$", .consumable = false,
     .coins = 10000, .gems = 300, .boosters = {1, 1, 1}, .unlimitedLifeHours = 24, .removesAds = true},
    {.id = product::BasicPack, .title = "Basic Pack", .defaultPrice = "5.99$", .consumable = false,
     .coins = 6000, .gems = 60, .boosters = {1, 1}, .unlimitedLifeHours = 12, .removesAds = true},
    {.id = product::SpecialOfferPack1, .title = "Chef's Treasure", .defaultPrice = "39.99$", .consumable = false,
     .coins = 50000, .gems = 1500, .boosters = OfEach(2), .unlimitedLifeHours = 48, .removesAds = true,
     .flags = {SharedPreferences::RemoveBtn, SharedPreferences::SpecialOffer1Purchased}},
    {.id = product::SpecialOfferPack2, .title = "Royal Feast", .defaultPrice = "49.99$", .consumable = false,
     .coins = 50000, .gems = 3000, .boosters = OfEach(5), .unlimitedLifeHours = 48, .removesAds = true,
     .flags = {SharedPreferences::SpecialOffer2Purchased, ""}},
}};
// clang-format on

} // namespace

// The reference is into the constant table and stays valid for the whole run. An index out of
// range throws std::out_of_range; a negative one becomes a huge size and throws too.
const Product& ProductAt(int index) {
  return kProducts.at(index);
}

// Compares whole ids in turn: "com.zestova.kitchen.60gems" gives 6. An unknown id gives nothing,
// and ProcessPurchase then grants no goods.
std::optional<int> FindProduct(std::string_view id) {
  for (int index = 0; index < product::kCount; ++index) {
    if (kProducts[index].id == id) return index;
  }
  return std::nullopt;
}

// The fallback is used while the save has no price for the product, as on a first start without
// the store.
std::string CachedPrice(const SaveStore& prefs, int index, std::string_view fallback) {
  return prefs.GetString(SharedPreferences::PricesForInapp.at(index), fallback);
}

} // namespace zestova

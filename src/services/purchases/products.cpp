#include "services/purchases/products.h"

#include <fmt/core.h>

#include "data/shared_preferences.h"
#include "engine/save/save_store.h"
#include "services/identity/plugins_id_setter.h"

namespace zestova {

namespace {

constexpr std::array<int, kBoosterKinds> OfEach(int count) {
  return {count, count, count, count, count, count, count};
}

// clang-format off
constexpr std::array<Product, product::kCount> kProducts{{
    {.suffix = "noads", .title = "Remove Ads", .defaultPrice = "1.99$", .consumable = false, .removesAds = true},
    {.suffix = "1200coins", .title = "1200 Coins", .defaultPrice = "0.99$", .coins = 1200},
    {.suffix = "6000coins", .title = "6000 Coins", .defaultPrice = "3.99$", .coins = 6000},
    {.suffix = "15000coins", .title = "15000 Coins", .defaultPrice = "8.99$", .coins = 15000},
    {.suffix = "30000coins", .title = "30000 Coins", .defaultPrice = "14.99$", .coins = 30000},
    {.suffix = "50000coins", .title = "50000 Coins", .defaultPrice = "19.99$", .coins = 50000},
    {.suffix = "60gems", .title = "60 Gems", .defaultPrice = "0.99$", .gems = 60},
    {.suffix = "300gems", .title = "300 Gems", .defaultPrice = "3.99$", .gems = 300},
    {.suffix = "770gems", .title = "770 Gems", .defaultPrice = "8.99$", .gems = 770},
    {.suffix = "1500gems", .title = "1500 Gems", .defaultPrice = "14.99$", .gems = 1500},
    {.suffix = "3000gems", .title = "3000 Gems", .defaultPrice = "24.99$", .gems = 3000},
    {.suffix = "6000gems", .title = "6000 Gems", .defaultPrice = "39.99$", .gems = 6000},
    {.suffix = "dailypack", .title = "Daily Pack", .defaultPrice = "2.99$", .boosters = OfEach(3)},
    {.suffix = "starterpack", .title = "Starter Pack", .defaultPrice = "9.99$", .consumable = false,
     .coins = 10000, .gems = 300, .boosters = {1, 1, 1}, .unlimitedLifeHours = 24, .removesAds = true},
    {.suffix = "basicpack", .title = "Basic Pack", .defaultPrice = "5.99$", .consumable = false,
     .coins = 6000, .gems = 60, .boosters = {1, 1}, .unlimitedLifeHours = 12, .removesAds = true},
    {.suffix = "specialoffer1", .title = "Chef's Treasure", .defaultPrice = "39.99$", .consumable = false,
     .coins = 50000, .gems = 1500, .boosters = OfEach(2), .unlimitedLifeHours = 48, .removesAds = true,
     .flags = {SharedPreferences::RemoveBtn, SharedPreferences::SpecialOffer1Purchased}},
    {.suffix = "specialoffer2", .title = "Royal Feast", .defaultPrice = "49.99$", .consumable = false,
     .coins = 50000, .gems = 3000, .boosters = OfEach(5), .unlimitedLifeHours = 48, .removesAds = true,
     .flags = {SharedPreferences::SpecialOffer2Purchased, ""}},
}};
// clang-format on

} // namespace

std::string Product::Id() const {
  return fmt::format("{}.{}", kApplicationId, suffix);
}

const Product& ProductAt(int index) {
  return kProducts.at(index);
}

std::optional<int> FindProduct(std::string_view id) {
  for (int index = 0; index < product::kCount; ++index) {
    if (kProducts[index].Id() == id) return index;
  }
  return std::nullopt;
}

std::string CachedPrice(const SaveStore& prefs, int index, std::string_view fallback) {
  return prefs.GetString(SharedPreferences::PricesForInapp.at(index), fallback);
}

} // namespace zestova

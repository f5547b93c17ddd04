#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zestova {

class SaveStore;

inline constexpr int kBoosterKinds = 7;

/// Product indexes. Coins run from 1 to 5 and gems from 6 to 11.
namespace product {
inline constexpr int kNoAds = 0, kFirstCoins = 1, kFirstGems = 6, kGems1500 = 9, kGems3000 = 10, kDailyPack = 12,
                     kStarterPack = 13, kBasicPack = 14, kSpecialOffer1 = 15, kSpecialOffer2 = 16, kCount = 17;
}

/// Something sold for money, and all that it grants.
struct Product {
  std::string_view id;
  std::string_view title;
  std::string_view defaultPrice;
  bool consumable = true;
  int coins = 0;
  int gems = 0;
  std::array<int, kBoosterKinds> boosters{};
  int unlimitedLifeHours = 0;
  bool removesAds = false;
  /// Flags of the save that become "true".
  std::array<std::string_view, 2> flags{};
};

const Product& ProductAt(int index);
std::optional<int> FindProduct(std::string_view id);
/// The store's price text as last seen.
std::string CachedPrice(const SaveStore& prefs, int index, std::string_view fallback);

} // namespace zestova

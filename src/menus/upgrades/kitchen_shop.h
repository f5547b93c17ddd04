#pragma once

#include <optional>
#include <string_view>

namespace zestova {

class GameData;
class Run;
class SaveStore;

/// The first six are paid in coins and raise a count; the last four are paid in gems and raise a price.
enum UpgradeItem {
  kMainPlates,
  kAppetizerPlates,
  kMainWares,
  kAppetizerWares,
  kDrinkGlasses,
  kSideOrderSlots,
  kMainPrice,
  kAppetizerPrice,
  kDrinkPrice,
  kSideOrderPrice,
  kUpgradeItemCount
};

inline constexpr int kTopUpgradeLevel = 3;

/// The rules of one restaurant's upgrades, by UpgradeItem. All of its state is in the save and in GameData.
class KitchenShop {
public:
  KitchenShop(Run& run, int restaurant, int highestUnlockLevel);

  static bool IsProduct(int id) { return id >= kMainPrice; }
  static bool SpeedsUp(int id) { return id >= kMainWares && id <= kSideOrderSlots; }

  /// The first restaurant cooks its appetizer on the main dish's plates and wares.
  bool HasSingleDish() const;
  bool IsOffered(int id) const;
  bool IsItemUnlocked(int id) const;
  /// 1 to 3.
  int Level(int id) const;
  bool CanUpgrade(int id) const { return IsItemUnlocked(id) && Level(id) < kTopUpgradeLevel; }
  /// Of the next level.
  int Cost(int id) const;

  int Price(int product) const;
  int PriceAfterUpgrade(int product) const;
  float PreparationTime(int id) const;

  /// False, with nothing written, when the player cannot pay.
  bool UnlockSelectedItem(int id) const;
  /// Nothing once the kitchen is fully upgraded.
  std::optional<int> Recommended() const;
  /// Counts for the achievement and the challenge, the first time.
  void RecordFullyUpgraded() const;

private:
  /// The global index of one of this restaurant's levels.
  int GetSelectedLevelOfRestaurent(int localLevel) const;
  std::string_view LevelKey(int id) const;
  int NextPriceAddition(int product) const;

  SaveStore& prefs_;
  const GameData& data_;
  int resNo_;
  int highestUnlockLevel_;
};

} // namespace zestova

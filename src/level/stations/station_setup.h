#pragma once

namespace zestova {

class SaveStore;
struct KitchenStations;
struct LevelState;

/// Fits a kitchen to the upgrades that the player owns and to the level, once, as the level starts.
class StationSetup {
public:
  StationSetup(const KitchenStations& stations, const SaveStore& prefs, int restaurant)
      : stations_(stations), prefs_(prefs), restaurant_(restaurant) {}

  void BuildSlotTable(LevelState& level) const;
  void ShowDrinkGlasses() const;
  /// Shows the cooking wares and dresses the drink machine.
  void CheckKitchenUpgrades() const;
  /// Not for the Steak House, whose stations EnableDressingIngredient hides.
  void EnableDressingsWhenNeeded(int level) const;

private:
  int SourceCount(int source) const;
  int DrinkCount() const;

  const KitchenStations& stations_;
  const SaveStore& prefs_;
  int restaurant_;
};

} // namespace zestova

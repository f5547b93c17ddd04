#pragma once

#include "data/screen_names.h"

#include <string>

namespace zestova {

class SaveStore;

/// The restaurant and level that the player has chosen, passed from screen to screen. Reached by
/// `Shared<Selection>()`; it is never saved.
struct Selection {
  /// The chosen level: its index in the whole campaign and within its restaurant.
  int levelNum = 0;
  int resLevel = 0;
  /// The highest unlocked level, by global index.
  int hUL = 0;
  /// The level list has finished opening.
  bool ispopupLoaded = false;

  /// The chosen restaurant's id (-1 before any choice), its position in the play order and its screen.
  int resID = -1;
  int resIndex = 0;
  std::string selectedResScene;
  /// The latest unlocked restaurant's id and position.
  int lUR = 0;
  int lURIndex = 0;
  /// A restaurant's level list is opening or open.
  bool isResSelected = false;

  /// Sets resID, resIndex and selectedResScene together.
  void ChooseRestaurant(int restaurant);
  /// Reads lUR and lURIndex from the save.
  void ReadLatestRestaurant(const SaveStore& prefs);
  /// Reads the latest restaurant, and chooses it unless an open one was chosen before.
  void ArriveAtMap(const SaveStore& prefs);
};

} // namespace zestova

#pragma once

#include "engine/scene/component.h"

#include <initializer_list>

namespace zestova {

class Image;
struct IngredientsInfo;
struct OpenKitchen;
struct TutorialState;

/// How long anything takes with the instant-cooking booster.
inline constexpr float kInstantCookingSeconds = 1;

/// The base of everything that works in a kitchen: short ways to its neighbours, the level and the tutorial.
class Station : public Component {
protected:
  OpenKitchen& Kitchen() const;
  int Restaurant() const;
  /// The level's index within the restaurant.
  int ResLevel() const;
  bool GameIsFinished() const;
  bool CooksInstantly() const;
  void Dress(Image& picture, std::string_view role) const;

  /// The slot table's record for an ingredient source, 1 to 4.
  IngredientsInfo& SlotRecord(int factoryID) const;
  static void Free(IngredientsInfo& record);
  /// Counts one more in play, and closes the record once it is full.
  static void Take(IngredientsInfo& record);
  void CountTrashedDish() const;

  TutorialState& Tutorial() const;
  /// Moves the tutorial on to its next step if it stands at one of these.
  bool AdvanceTutorialFrom(std::initializer_list<int> steps) const;
  /// Whether a tap may act: with no tutorial showing, or at one of these steps, which it completes.
  bool PassesTutorial(std::initializer_list<int> steps) const;
  /// Stores that a step of this restaurant's tutorial is done.
  void RecordTutorialStep(int step) const;
  void RecordFirstTutorial() const;
  bool IsTutorialStepRecorded(int step) const;
  bool IsFirstTutorialRecorded() const;
};

} // namespace zestova

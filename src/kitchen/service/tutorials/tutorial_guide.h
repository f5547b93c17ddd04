#pragma once

#include "kitchen/service/tutorials/overlay/hint.h"
#include "kitchen/stations/station.h"

#include <map>

namespace zestova {

class CookingWareHandler;
class DishHolder;
class TutorialOverlay;

/// The base of the kitchens' tutorials. A tutorial only shows steps and holds the current one in TutorialState: the
/// stations decide when a step is done, and ask for the next through that state's signals.
class TutorialGuide : public Station {
public:
  explicit TutorialGuide(TutorialOverlay& overlay);

  virtual void ShowThisTutorial(int id) = 0;
  virtual void DisableAll();
  /// The OK button.
  virtual void onChalkButton() = 0;
  /// Shows the hint that was placed last.
  void EnableAll();

  void OnCreated() override;

protected:
  /// A step's number as text, or a hint's name, in assets/tutorials.json.
  const std::string& TextOf(const std::string& name) const;

  static Hint TapHint(Object& station);
  /// `target` is the ware or what lies on it.
  static Hint CookingHint(Object& target, const CookingWareHandler& ware, bool asksForTap);
  /// Asks for the tap once somebody sits there who wants the dish.
  Hint ServingHint(DishHolder& plate) const;
  /// Should the level bring nobody who wants the dish, the run counts as done, since nothing else could end it.
  Routine EndRunIfNobodyOrders(Handle<DishHolder> plate, std::function<void()> recordAsDone);

  Handle<TutorialOverlay> overlay_;
  Hint placed_;

private:
  std::map<std::string, std::string> texts_;
};

/// Gives the kitchen that is being built its tutorial. The level must be built first.
void BuildTutorial(Run& run, int restaurant);

} // namespace zestova

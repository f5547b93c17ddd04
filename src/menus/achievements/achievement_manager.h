#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestova {

class Image;
class Text;

/// The run-long watcher of the achievements' counters. When one reaches its next tier it becomes collectable and a
/// banner says so, on whatever screen is open.
class AchievementManager : public Component {
public:
  struct Banner {
    Handle<Object> root;
    Handle<Text> title;
    Handle<Image> icon;
  };

  /// The kitchens have a banner of their own, in a place that hides no order.
  Banner achivBaner, kitchenBanner;
  /// Tiers reached and not yet collected. The map shows its badge while there are any.
  int CollectableAchievements = 0;
  /// The achievement with that id has become collectable, or has been collected.
  Signal<int> statusChanged;

  /// Pays the tier that is waiting and goes on to watch the next. False when none is waiting.
  bool Collect(int achivId);

  /// The key of the achievement's counter; empty for id 0.
  static std::string_view GetStringById(int achiv_ID);

  void OnStarted() override;

private:
  Routine CheckMyStatus(int achivId);
  void ShowBanner(int achivId);
  void ShowBannerIn(const Banner& banner);
  bool KitchenIsInView();
  Routine HideBanner();

  RoutineId banner_ = RoutineId::None;
  int shownId_ = 1;
};

/// The service and the template "AchievementPopup".
void RegisterAchievements(Run& run);

} // namespace zestova

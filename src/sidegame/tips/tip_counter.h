#pragma once

#include "engine/scene/component.h"

namespace zestova {
class Animator;
} // namespace zestova

namespace zestova::sidegame {

class TipsCollect;

/// On "Tips", whose children are the spots where happy customers leave money. It also gives the first level's lesson:
/// how to build a burger, and that tips want collecting. Reached by `Instance<TipCounter>()`.
class TipCounter : public Component {
public:
  struct Parts {
    Handle<Object> burgerLesson;
    Handle<Animator> TipsTutorialHolder;
  };

  explicit TipCounter(Parts parts) : parts_(std::move(parts)) {}

  void OnOrderServed();
  int NumberOfTips() const;
  /// Collects the tip by itself after a wait.
  static Routine CleanTips(float delay, Handle<TipsCollect> tip);
  void PauseTips() { SetPaused(true); }
  void UnpauseTips() { SetPaused(false); }
  /// Ends the lesson on tips, if it is running.
  void ContinueTutorial();

  void OnFrame() override;

private:
  void SetPaused(bool paused);
  void StartLesson(Object& tip);

  Parts parts_;
  Handle<Object> ArrowTips;
  int served_ = 0;
};

TipCounter& AddTipCounter(Object& tips, Object& screen);

} // namespace zestova::sidegame

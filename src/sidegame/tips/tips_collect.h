#pragma once

#include "engine/scene/component.h"

namespace zestova {
class Animator;
} // namespace zestova

namespace zestova::sidegame {

/// A tip on the counter. It waits a few seconds for a tap, and is gone either way.
class TipsCollect : public Component {
public:
  TipsCollect(Animator& animator, int amount, bool doubled);

  const int tipsAmount;

  void Collect();
  void SetPaused(bool paused);

  /// The events of its animations.
  void StartTipsDeparting();
  void CleanTipsAnimEvent();

private:
  void AddTips();

  Handle<Animator> animator_;
  bool doubled_;
  bool collected_ = false;
};

/// A doubled tip wears a marker and takes a longer bow.
TipsCollect& AddTip(Object& spot, int amount, bool doubled);

} // namespace zestova::sidegame

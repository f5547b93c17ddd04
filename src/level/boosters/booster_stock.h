#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace zestova {

class Text;

/// Marks a booster as in use and counts that, if the player owns one and it is not in use already.
/// Taking it from the stock is left to the caller.
bool ClaimBooster(SaveStore& prefs, int booster);
/// No booster is in use any more.
void ResetAllBoosters(SaveStore& prefs);
/// Tops the stock up to the few that come with a booster's introduction. Those bought or won before stay.
void GiveTrialBoosters(SaveStore& prefs, int booster);

/// Keeps a label at the number of one booster that the player owns.
class BoosterCounter : public Component {
public:
  BoosterCounter(Text& label, int booster);

  /// Optional: shown while the player owns none.
  Handle<Object> getMore;

  void OnEnabled() override { OnFrame(); }
  void OnFrame() override;

private:
  Handle<Text> label_;
  int booster_;
};

/// A corner badge named "BAmount".
BoosterCounter& AddBoosterCount(Object& parent, int booster, Vec2 at);

} // namespace zestova

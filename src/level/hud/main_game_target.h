#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <array>

namespace zestova {

class Text;

/// The target panel: one entry for each target of the level, refreshed whenever it is shown.
class MainGameTarget : public Component {
public:
  enum Row { kCoins, kNlc, kLikes, kTrash, kBurn, kTime, kDishes, kRowCount };
  /// Each text's parent is its row.
  std::array<Handle<Text>, kRowCount> captions;
  /// The other rows keep their words.
  std::array<bool, kRowCount> showsAmount{};

  void SetTarget();
  void OnEnabled() override { SetTarget(); }
};

MainGameTarget& AddTargetPanel(Object& parent, Vec2 at, float width);

} // namespace zestova

#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace zestova {

/// Dims the bin while a dish is over it.
class TrashBinController : public Component {
public:
  /// The pictures that may fly here.
  std::vector<Handle<Object>> plates;

  /// Does not cut short a clip that is playing.
  void playSfx(std::string_view sfx);

  void OnFrame() override;

private:
  bool checkDistanceToDelivery() const;
};

} // namespace zestova

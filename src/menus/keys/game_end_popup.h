#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// Congratulates the player who holds every key. It sits on the root of the template "CongratsPopup"; after either
/// answer the map no longer shows it by itself.
class GameEndPopup : public Component {
public:
  void EmailUs();
  void NothanksBtnPressed();

  void OnCreated() override;
};

void RegisterGameEndPopup(Run& run);

} // namespace zestova

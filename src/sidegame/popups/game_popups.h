#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace zestova::sidegame {

/// Opens the game screen's popups at the right moments: the opening ones a second after the start, and the pause on
/// its button and on the back key.
class GamePopups : public Component {
public:
  explicit GamePopups(bool levelUnlocksItem) : levelUnlocksItem_(levelUnlocksItem) {}

  void CloseUnlockedPopUpAndStartGoalPopUp() { Start(CloseUnlockedPopUp()); }
  /// Closes the last opening popup and starts the level.
  void Begin(std::string_view popup);
  void Pause();
  /// Pauses behind the list of what coins buy, if the level can be paused now.
  void OpenShop();
  void Resume();
  void OnBackKey();

  void OnCreated() override { Start(StartingPopUp()); }

private:
  Routine StartingPopUp();
  Routine CloseUnlockedPopUp();
  void PauseBehind(std::string_view popup, int backKey);

  bool levelUnlocksItem_;
};

GamePopups& AddGamePopups(Run& run);
void AddShopPopup(Run& run, GamePopups& popups);

enum class Exit { Next, Restart, Home };
void AddExitButton(Object& parent, Exit exit, Vec2 at);
void AddMapButton(Object& parent, Vec2 at);

} // namespace zestova::sidegame

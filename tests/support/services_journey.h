#pragma once

#include <gmock/gmock.h>

#include "support/journey.h"

namespace zestova {

/// A journey on an empty screen, with the services started and the store and the ads ready.
class ServicesJourney : public Journey {
protected:
  void Begin() {
    OpenEmptyScreen();
    Wait(0.1);
  }
  /// Opens a template and waits until it stands still.
  Object& Spawn(std::string_view name) {
    Object& popup = Game().Spawn(name);
    Wait(0.4);
    return popup;
  }
  /// Taps, and gives the store or the ad network time to answer.
  void TapAndWait(std::string_view target) {
    Tap(target);
    Wait(0.4);
  }
  void StartWithLives(int lives) {
    Prefs().SetInt("Lauched", 1);
    Prefs().SetInt("Lifes", lives);
    Begin();
  }

  int Coins() { return Prefs().GetInt("coinsCount"); }
  int Gems() { return Prefs().GetInt("diamondsCount"); }
  int Lives() { return Prefs().GetInt("Lifes"); }
};

} // namespace zestova

#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/component.h"

namespace zestova {

class Button;
class Text;
class TimedOfferPopup;

/// The hour for which the map offers the first special offer: a button with a countdown, and its popup.
class CountDownTimer : public Component {
public:
  struct Parts {
    /// Named "EObtn". It starts hidden; the map shows and hides it.
    Handle<Button> button;
    Handle<Text> buttonTime, popupTime;
    Handle<TimedOfferPopup> popup;
  };

  Parts parts;
  /// The time is up.
  Signal<> ended;

  void StartGame(float seconds);
  void OpenPopup();

  void OnCreated() override;
  void OnApplicationPause(bool paused) override;

private:
  Routine CountDown();
  void ShowTime();

  float timer_ = 0;
  std::optional<DateTime> pausedAt_;
};

/// "59:59", "1:05", "00:09"
std::string OfferTimeText(float seconds);

/// Adds the countdown and its hidden popup to `canvas`, and its round button to `buttonParent`.
CountDownTimer& AddTimedOffer(Object& canvas, Object& buttonParent, Vec2 buttonAt);

} // namespace zestova

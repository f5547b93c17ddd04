#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestova {

class Button;
class Image;
class Popup;

/// Plays a house ad in real time. An interstitial stays until it is closed; a rewarded clip also ends by itself.
class FullScreenAd : public Component {
public:
  struct Parts {
    Handle<Popup> popup;
    Handle<Button> poster, close;
    /// Only a rewarded clip has one.
    Handle<Image> progress;
  };
  explicit FullScreenAd(Parts parts) : parts_(std::move(parts)) {}

  Signal<> clicked;
  /// The clip has played to its end.
  Signal<> watched;
  Signal<> closed;

  void OnStarted() override;

private:
  Routine PlayClip();
  void Close();

  Parts parts_;
};

} // namespace zestova

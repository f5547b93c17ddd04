#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <string>

namespace zestova {

class Animator;
class Button;
class Text;

struct PopupLook {
  /// On the ribbon; none without it.
  std::string title;
  /// The panel, in canvas units: at most 1200 x 620. Without a size there is no panel, just the shade and the body.
  Vec2 size{};
  /// The name and the length of the closing animation.
  std::string closeState = "Close";
  float closeSeconds = 0.3f;
  bool hasCloseButton = true;
  float shade = 0.62f;
};

/// The frame that every popup shares: a shade that shields what lies beneath, and a body that springs in each time
/// the popup is shown. The popup shown last is on top. It animates in real time, and takes no taps while it closes.
/// It sits on the popup's root, beside the component that gives the popup its behaviour.
class Popup : public Component {
public:
  Popup(Object& body, Animator& animator, const PopupLook& look);

  /// Empty where the look has none. The close button does nothing until it is connected.
  Handle<Text> title;
  Handle<Button> closeButton;
  /// The opening animation has ended.
  Signal<> opened;

  /// The parent of the popup's contents; (0, 0) is the middle of the panel.
  Object& Body() const { return *body_; }
  bool IsClosing() const { return closing_; }

  /// Plays the closing animation and waits for it: `co_await popup->Close();` and then hide or destroy.
  Routine Close();
  /// A second call while it closes does nothing.
  void CloseAndHide();
  void CloseAndDestroy();

  void OnEnabled() override;

private:
  Routine CloseThen(bool destroy);

  Handle<Object> body_;
  Handle<Animator> animator_;
  std::string closeState_;
  float closeSeconds_;
  bool closing_ = false;
};

/// Turns `root`, an object of the canvas, into a popup.
Popup& AddPopupFrame(Object& root, const PopupLook& look);

} // namespace zestova

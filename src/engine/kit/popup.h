#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <functional>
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
/// Beneath another panel it loses its ribbon and close button, and beneath one about as tall it fades out whole.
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
  void OnDisabled() override;
  void OnAnimate() override;

private:
  /// The height of the tallest panel in front of this popup, or 0.
  float CoveringHeight() const;
  Routine CloseThen(bool destroy);

  Handle<Object> body_;
  Handle<Animator> animator_;
  std::string closeState_;
  float closeSeconds_;
  bool closing_ = false;
};

/// Fades a screen's own controls out while a panel is open, so that nothing peeps out behind its ribbon.
class FadeUnderPanels : public Component {
public:
  /// Keeps them in view all the same while it says yes.
  std::function<bool()> isNeeded;

  void OnAnimate() override;
};

/// A popup with a panel is open, and not leaving.
bool IsAPanelShown(Run& run);

/// Turns `root`, an object of the canvas, into a popup.
Popup& AddPopupFrame(Object& root, const PopupLook& look);

} // namespace zestova

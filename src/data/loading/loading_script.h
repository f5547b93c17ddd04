#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <string>

namespace zestova {

class Animator;
struct ScreenPlan;
class Image;
class TapArea;
class Text;

/// What the overlays of all screens share. Reached by `Shared<LoadingHandOff>()`.
struct LoadingHandOff {
  std::string SceneToBeLoaded;
  /// An overlay was shown. The ad service answers with its banner.
  Signal<> overlayShown;
  /// An overlay has asked for the next screen, which then opens under its own.
  bool arriving = false;
  /// The picture of the overlay shown last.
  std::string background;
  /// The overlay shown last showed the game's title, as the first screen's does.
  bool title = false;
};

/// The loading overlay, on the root of the template "Loading". Shown with `allowLoadingScene` it fills its bar and
/// opens `SceneToBeLoaded` once that screen and the restaurant lists are ready. Without, it fills and hides again: so
/// a screen that has just opened lifts its own overlay, and taps reach the screen once the overlay starts to fade.
class LoadingScript : public Component {
public:
  struct Parts {
    Handle<Image> background;
    Handle<Image> loadingBar;
    Handle<Text> percent;
    /// Shown on the first screen, and on the overlay of the screen that opens from there, which lifts to show the
    /// title of its own beneath.
    Handle<Image> title;
    Handle<Animator> animator;
    /// Keeps taps from the screen beneath.
    Handle<TapArea> shield;
  };
  static constexpr std::string_view kOpenState = "LoadingScrnOpen", kCloseState = "LoadingScrnClose";
  /// The opening of an overlay that already covers the screen, as one does when its screen opens.
  static constexpr std::string_view kCoverState = "LoadingScrnCover";

  explicit LoadingScript(Parts parts) : parts_(std::move(parts)) {}

  /// The bar fills in twice this time.
  float loadingTime = 0.5f;
  bool allowLoadingScene = false;
  /// The next showing starts opaque instead of fading in.
  bool coverAtOnce = false;

  /// The ends of the opening and the closing animation.
  void StartLoading();
  void DisableMePlease();

  void OnEnabled() override;
  void OnFrame() override;

private:
  Routine Load();
  void SetFill(float fill);
  void Advance();
  void Close();

  Parts parts_;
  bool called_ = false, internetAvailable_ = false, canLoadScene_ = false, isAnimPlayComplete_ = false;
  float fill_ = 0;
};

/// The current screen's overlay. A screen that has none gets a hidden one.
LoadingScript& LoadingOverlay(Run& run);
/// Leaves for another screen through the overlay. A second call while it is on its way changes nothing.
void OpenThroughLoading(Run& run, std::string_view screen);
/// As a screen opens: when an overlay has led to it, the screen's own covers it.
void CoverArrival(Run& run, const ScreenPlan& plan);

/// The template "Loading" and the first screen, which is just the overlay.
void RegisterLoading(Run& run);

} // namespace zestova

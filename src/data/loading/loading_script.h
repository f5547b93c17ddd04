#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <string>

namespace zestova {

class Animator;
class Image;
class Text;

/// What the overlays of all screens share. Reached by `Shared<LoadingHandOff>()`.
struct LoadingHandOff {
  std::string SceneToBeLoaded;
  /// An overlay was shown. The ad service answers with its banner.
  Signal<> overlayShown;
};

/// The loading overlay, on the root of the template "Loading". Shown with `allowLoadingScene` it fills its bar and
/// opens `SceneToBeLoaded` once that screen and the restaurant lists are ready. Without, it fills and hides again.
class LoadingScript : public Component {
public:
  struct Parts {
    Handle<Image> background;
    Handle<Image> loadingBar;
    Handle<Text> percent;
    Handle<Animator> animator;
  };
  static constexpr std::string_view kOpenState = "LoadingScrnOpen", kCloseState = "LoadingScrnClose";

  explicit LoadingScript(Parts parts) : parts_(std::move(parts)) {}

  /// The bar fills in twice this time.
  float loadingTime = 0.5f;
  bool allowLoadingScene = false;

  /// The ends of the opening and the closing animation.
  void StartLoading();
  void DisableMePlease();

  void OnEnabled() override;
  void OnFrame() override;

private:
  Routine Load();
  void SetFill(float fill);
  void Advance();

  Parts parts_;
  bool called_ = false, internetAvailable_ = false, canLoadScene_ = false, isAnimPlayComplete_ = false;
};

/// The current screen's overlay. A screen that has none gets a hidden one.
LoadingScript& LoadingOverlay(Run& run);
/// Leaves for another screen through the overlay. A second call while it is on its way changes nothing.
void OpenThroughLoading(Run& run, std::string_view screen);

/// The template "Loading" and the first screen, which is just the overlay.
void RegisterLoading(Run& run);

} // namespace zestova

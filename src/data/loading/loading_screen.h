#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova {

class Image;

/// A flip-book loader: once shown it loads a screen ahead, shows its pictures one by one, and opens the screen
/// after about two seconds. Only the workshop has one.
class LoadingScreen : public Component {
public:
  LoadingScreen(Image& anim, std::vector<std::string> loadingImage);

  /// Names the screen. Call it before the object is shown.
  void EnableLoadingScreen(std::string_view scene) { sceneName_ = scene; }

  void OnEnabled() override { Start(FlipAndOpen()); }

private:
  Routine FlipAndOpen();

  Handle<Image> anim_;
  std::vector<std::string> loadingImage_;
  std::string sceneName_;
};

} // namespace zestova

#pragma once

#include "engine/scene/component.h"

namespace zestova {
class Image;
} // namespace zestova

namespace zestova::sidegame {

namespace IntroLoading {
/// The way into the side game as a game of its own.
void LoadSpashScreen(Run& run);
} // namespace IntroLoading

/// Counts the start, and loads the menu screen behind a progress bar.
class Splash : public Component {
public:
  explicit Splash(Image& progressBar);

  void OnStarted() override;

private:
  Routine LoadMenu();

  Handle<Image> progressBar_;
};

void BuildSplashScreen(Run& run);

} // namespace zestova::sidegame

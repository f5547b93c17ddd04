#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace zestova {

class Button;

/// The opening story, on the canvas of its screen. A tap turns the page, and after the last one the first level begins.
class StoryHandler : public Component {
public:
  struct Parts {
    std::vector<Handle<Object>> pages;
    Handle<Button> SkipBtn;
  };
  Parts parts;

  void TurnPage();
  void ContinueBtnPressed();

  void OnStarted() override;

private:
  std::size_t page_ = 0;
  /// When the page last turned, in real seconds.
  double turnedAt_ = -1e9;
};

void RegisterStoryScreen(Run& run);

} // namespace zestova

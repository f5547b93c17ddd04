#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace zestova {
class Image;
class Text;
} // namespace zestova

namespace zestova::sidegame {

/// The map's panel: where the player stands on the ladder, and the way into the side game.
class MiniGameLevelSelection : public Component {
public:
  struct Parts {
    /// Its children mark the levels.
    Handle<Image> progressBar;
    Handle<Object> pointer;
    Handle<Text> levelText;
    std::vector<Handle<Image>> checkpoints;
  };
  static constexpr std::string_view kPlainCheckpoint = "diner/flag", CheckPointSprite = "diner/flag-reached";

  explicit MiniGameLevelSelection(Parts parts) : parts_(std::move(parts)) {}

  void PlayMiniGame();
  void OnEnabled() override;

private:
  Parts parts_;
};

void BuildLadderPanel(Object& root);

} // namespace zestova::sidegame

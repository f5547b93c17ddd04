#pragma once

#include "engine/scene/component.h"

#include <array>

namespace zestova {

class Button;
class Image;
class Text;

/// One level's button in the level list: its lock, or its number, stars and key.
class LevelButtonConfig : public Component {
public:
  struct Parts {
    Handle<Button> levelBtn;
    Handle<Image> IconBg;
    Handle<Text> levelNumber;
    Handle<Object> lock, StarsHolder, medalIcon, tickIcon, selectedBgImage;
    std::array<Handle<Object>, 3> stars;
  };
  Parts parts;
  /// The level's global index, and its row.
  int levelIndex = 0;
  int slabNumber = 0;
  /// The level is open and its key is not held.
  bool isKeyMissing = false;

  void LockThisBtn();
  void UnlockThisBtn(int levelNum, int stars, bool isNext);
  /// Makes the button glow and hop.
  void Highlight();

  void OnFrame() override;

private:
  void ShowOpenLook(bool open);
  /// The cap is the corner badge: a key to be won, or a tick once it is held.
  void SetStarsAndCap(int stars);
  void DisableStarsAndCap();

  bool popThisBtn_ = false;
};

} // namespace zestova

#pragma once

#include "engine/input/tap_area.h"

namespace zestova {

class Animator;
class Image;
class Text;

/// One restaurant's building on the map, as a button. It starts closed; the map opens it on arrival.
class SelectWorldControl : public TapArea {
public:
  struct Parts {
    Handle<Image> thisResImg, namePlate;
    Handle<Animator> myanim;
    Handle<Object> lock, indicatorIcon, newResIcon;
    Handle<Text> keysText;
  };
  static constexpr float kReleaseSeconds = 0.16f;

  SelectWorldControl(int restaurantNumber, Parts parts);

  void UnlockIt();
  void EnableNewResIndicator();
  void ShowKeys(int held, int levels);
  void OpenInfoPopup();

  void OnPress() override { OnPointerDown(); }
  void OnRelease() override;
  void OnPressLost() override { OnRelease(); }
  void OnClick() override { OnPointerUp(); }

private:
  void OnPointerDown();
  /// Not after a drag.
  void OnPointerUp();
  void Enter();

  int restaurantNumber_;
  Parts parts_;
  bool isThisUnlocked_ = false;
};

} // namespace zestova

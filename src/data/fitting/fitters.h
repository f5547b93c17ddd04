#pragma once

#include "data/fitting/camera_controller.h"

#include <string>
#include <vector>

namespace zestova {

class Image;

// Small components that fit one object to the screen.

/// Squashes its object a little on tablets, when it is created.
class ScreenScale : public Component {
public:
  /// A coarser test than the camera's, on whole pixels: "ipad", "iphoneX" or "iphone".
  static DeviceClass CheckDeviceType(int width, int height);

  void OnCreated() override;
};

/// Keeps its object's scale in step with the screen's shape and the canvas.
class PowerFitter : public Component {
public:
  explicit PowerFitter(Object& canvas) : canvas_(canvas) {}

  float defScaleValue = 10000;

  void OnAnimate() override;

private:
  Handle<Object> canvas_;
};

/// Puts what its object shows on a sorting layer, when it is created. A higher order is nearer the front.
class SetSortingLayer : public Component {
public:
  /// "World", "Canvas", "Popup", "Hint", "Loading" or "System".
  SetSortingLayer(std::string sortingLayerName, int sortingOrder)
      : sortingLayerName_(std::move(sortingLayerName)), sortingOrder_(sortingOrder) {}

  void OnCreated() override;

private:
  std::string sortingLayerName_;
  int sortingOrder_;
};

/// Shows the chosen restaurant's picture, from a list in play order, whenever it is enabled.
class NewBGsetting : public Component {
public:
  NewBGsetting(Image& bgImage, std::vector<std::string> restaurantImages);

  void OnEnabled() override;

private:
  Handle<Image> bgImage_;
  std::vector<std::string> restaurantImages_;
};

/// Moves a text and its holder to their marks whenever it is enabled.
class juggadGenuine : public Component {
public:
  Handle<Object> TargetText, TargetTextTarget, Holder, HolderTarget;

  void OnEnabled() override;
};

} // namespace zestova

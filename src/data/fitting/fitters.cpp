/*
 * Fits single objects to the screen or to the chosen restaurant, each component working alone in
 * one lifecycle hook. Scale on tablets and sorting layer are set once at creation, pictures and
 * marks at each enabling, and PowerFitter recomputes on each animation step.
 */
#include "data/fitting/fitters.h"

#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/log_markup.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/draw/view.h"

#include <stdexcept>

namespace zestova {
namespace {

int LayerNamed(std::string_view name) {
  constexpr std::pair<std::string_view, int> kLayers[] = {{"World", layer::kWorld},     {"Canvas", layer::kCanvas},
                                                          {"Popup", layer::kPopup},     {"Hint", layer::kHint},
                                                          {"Loading", layer::kLoading}, {"System", layer::kSystem}};
  for (const auto& [layerName, number] : kLayers) {
    if (layerName == name) return number;
  }
  throw std::runtime_error(fmt::format("No sorting layer {}", name));
}

} // namespace

// Whole-number division lets near shapes pass. 1024 by 768 gives 256 on both sides, an ipad. 2436
// by 1125 gives 124.9 against 125, within two below it, an iphoneX.
DeviceClass ScreenScale::CheckDeviceType(int width, int height) {
  if (height / 3 == width / 4) return DeviceClass::ipad;
  const double byWidth = width / 19.5;
  const int byHeight = height / 9;
  return byWidth <= byHeight && byWidth > byHeight - 2 ? DeviceClass::iphoneX : DeviceClass::iphone;
}

void ScreenScale::OnCreated() {
  const Vec2 screen = Game().View().Screen().Size();
  const DeviceClass device = CheckDeviceType(int(screen.x), int(screen.y));
  if (device == DeviceClass::ipad) Self().scale.y = 0.9f;
  if (device == DeviceClass::iphoneX) Log("screen scalling goes here fo iphone x");
}

void PowerFitter::OnAnimate() {
  const Vec2 screen = Game().View().Screen().Size(), canvas = canvas_->RectSize();
  // With a 1600 by 800 screen and a canvas of 1000 by 500 at scale 1, 2 * 10000 / 500 / 1000 gives
  // 0.04.
  Self().scale = Vec2(screen.x / screen.y * defScaleValue / canvas.y / canvas.x / canvas_->scale.x);
}

void SetSortingLayer::OnCreated() {
  // An object with no Visual is left as it is, so an unknown layer name throws only where there is
  // something to show.
  if (!Self().Get<Visual>()) return;
  Log("{}{}", Colored(Self().name, Colors::lime), sortingLayerName_);
  Self().layer = LayerNamed(sortingLayerName_);
  // Nearer the front means a smaller z: order 3 becomes -3.
  Self().position.z = -float(sortingOrder_);
}

NewBGsetting::NewBGsetting(Image& bgImage, std::vector<std::string> restaurantImages)
    : bgImage_(bgImage), restaurantImages_(std::move(restaurantImages)) {}

void NewBGsetting::OnEnabled() {
  const int position = Shared<Selection>().resIndex;
  // A position outside the campaign keeps the present picture. Within it, a list that is too short
  // makes at() throw.
  if (position >= 0 && position < kCampaignRestaurants) bgImage_->SetSprite(restaurantImages_.at(position));
}

void juggadGenuine::OnEnabled() {
  TargetText->SetGlobalPosition(TargetTextTarget->GlobalPosition());
  Holder->SetGlobalPosition(HolderTarget->GlobalPosition());
}

} // namespace zestova

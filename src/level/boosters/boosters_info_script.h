#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Image;
class Popup;
class Text;

/// The template "BoostersInfoPanel", which the store opens to describe one booster.
class BoostersInfoScript : public Component {
public:
  BoostersInfoScript(Popup& frame, Text& description, Image& picture);

  void ShowBoosterInfo(int boosterId);
  void OkButtonPressed();

private:
  Handle<Popup> frame_;
  Handle<Text> boosterInfoText_;
  Handle<Image> boosterImage_;
};

/// Registers the template and answers the store's call for it.
void RegisterBoostersInfo(Run& run);

} // namespace zestova

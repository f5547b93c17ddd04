#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Image;
class Popup;
class Text;

/// The template "NotEnoughPopUp": says what the player is short of and leads to the store.
class BuyCoinsPop : public Component {
public:
  enum Shortage { kCoins, kGems, kBoosters };

  BuyCoinsPop(Popup& popup, Text& message, Image& picture);

  /// The boosters form stops the game's time until it closes.
  void SetThisPopup(int shortage);
  void OnOKBtn();
  void OnCloseBtn();

private:
  Routine GoToStore();
  Routine Close();

  Handle<Popup> popup_;
  Handle<Text> discpTxt_;
  Handle<Image> picture_;
  int openedPopup_ = kCoins;
};

void BuildNotEnoughPopup(Object& root);

BuyCoinsPop& ShowNotEnough(Object& parent, BuyCoinsPop::Shortage shortage);

} // namespace zestova

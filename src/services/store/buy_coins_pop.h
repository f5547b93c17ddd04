#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace zestova {

class Image;
class Popup;
class Text;

/// The template "NotEnoughPopUp": says what the player is short of and leads to the store.
class BuyCoinsPop : public Component {
public:
  enum Shortage { kCoins, kGems, kBoosters };

  struct Form {
    std::string_view message;
    std::string_view picture;
  };

  static constexpr std::array<Form, 3> kForms{{{"You Don't have Enough Coins.", "store/coins-3"},
                                               {"You Don't have Enough Gems.", "store/gems-3"},
                                               {"You Don't have Enough Boosters", "store/daily-pack"}}};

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

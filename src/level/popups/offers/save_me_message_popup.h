#pragma once

#include "level/popups/offers/continue_offer.h"

namespace zestova {

class Image;

/// Offers to forgive a broken side condition: the one that `LevelState::messageID` names. Declining loses the level.
class SaveMeMessagePopup : public ContinueOffer {
public:
  using ContinueOffer::ContinueOffer;

  struct Message {
    Handle<Text> titleTxt, discriptionTxt, bottomNoteTxt;
    Handle<Image> icon, boosterIcon;
  };
  Message message;
  Handle<Object> burnBlack;

  void ContinueWithGems();
  void HideGameFinishMsg();

  void OnEnabled() override;
  void OnDisabled() override;

private:
  /// Whether the level has that condition and the counter shows a breach, which is then wiped.
  bool TakeBreach(int target, std::string_view counter);
};

} // namespace zestova

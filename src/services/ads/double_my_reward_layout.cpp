/*
 * Builds the reward popup out of the shared notice and hands its pieces to a DoubleMyReward
 * component. The picture and message are left blank here, because SetDiscriptioTxt fills in the
 * text and shows the prizes that were won.
 */
#include "services/ads/double_my_reward.h"

#include "services/look/notice.h"

namespace zestova {

namespace {

DoubleMyReward::Prize AddPrize(Object& showcase, std::string name, std::string_view picture) {
  // Picture and label are both children of this object, so showing, hiding or moving it carries
  // the amount along. It starts hidden until a reward is known.
  Object& prize = showcase.AddChild(std::move(name)).Hide();
  AddImage(prize, picture, {0, 22}, kGoodsSize * 1.05f);
  return {prize, AddLabel(prize, "", {0, -66}, 48)};
}

} // namespace

void BuildDoubleRewardPopup(Object& root) {
  const Notice notice =
      AddNotice(root, {.title = "Your Reward", .closeState = "CloseDRpopup", .closeSeconds = 0.333f}, "", "");
  Object& showcase = *notice.picture.Self().Parent();
  Button& twice = notice.AddMainButton("DoubleBtn", "Get 2x", "ui/video");
  auto& reward = root.Add<DoubleMyReward>(DoubleMyReward::Parts{
      .popup = notice.popup,
      .description = notice.message,
      .doubleButton = twice,
      .coins = AddPrize(showcase, "Coins", "store/coins-2"),
      .gems = AddPrize(showcase, "Gems", "store/gems-1"),
      .lives = AddPrize(showcase, "Lives", "store/hearts"),
  });
  twice.clicked.Connect(reward, &DoubleMyReward::ShowVideoAd);
  notice.popup.closeButton->clicked.Connect(reward, &DoubleMyReward::ClosePopup);
}

} // namespace zestova

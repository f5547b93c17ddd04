/*
 * Keeps replacing the text of the object it sits on with a randomly picked tip.
 */
#include "data/loading/loading_screen_text.h"

#include "engine/draw/text.h"
#include "engine/scene/run.h"

namespace zestova {
namespace {

constexpr std::array kLoadingText{
    "Help Vadaz to grow her restaurant empire and become a super chef in this cooking Game.",
    "Use Non Sticky Pan Booster so your food never burn.",
    "Use Cupcake or Candy Booster So you can serve your customers easyly",
    "In Tight Situations you can use Gems To Continues serving customers",
    "Watch Ads For Free Gems or Coins so you can ",
    "People love food and strive for excellent cooking services now take charge of your dream restaurant.",
};
constexpr float kSecondsPerTip = 2;

} // namespace

Routine LoadingScreenText::ShowTips() {
  // The loop has no exit of its own, so it runs until the routine is stopped from outside.
  while (true) {
    Self().Require<Text>().Set(Rng().Pick(kLoadingText));
    // Real time keeps the tips changing while the game is paused.
    co_await RealSeconds(kSecondsPerTip);
  }
}

} // namespace zestova

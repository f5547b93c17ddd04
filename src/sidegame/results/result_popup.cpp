/*
 * Grades a score against its goal and writes the end of a level into popup texts and stars.
 */
#include "sidegame/results/result_popup.h"

#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "sidegame/play/play_state.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/ladder.h"

namespace zestova::sidegame {

int StarsFor(int score, int goal) {
  // The percentages are whole-number divisions and both upper limits must be exceeded. With a goal
  // of 55, 55 * 30 / 100 is 16 and 55 * 10 / 100 is 5, so 72 earns three stars, 61 earns two and
  // 55 earns one.
  if (score > goal + goal * 30 / 100) return 3;
  if (score > goal + goal * 10 / 100) return 2;
  return score >= goal ? 1 : 0;
}

void ResultPopup::Fill(int goal, int stars) {
  const PlayState& state = Shared<PlayState>();
  parts_.ingredientsScore->Set(state.mealEarningFinal);
  parts_.tipsScore->Set(state.tipsEarningsFinal);
  parts_.goalFinal->Set(
      fmt::format("<color={}>{}</color>/{}", stars > 0 ? "#00ff00ff" : "#ff0000ff", state.score, goal));
  // A loss on level 1 stores 0, which the text shows as level 1.
  parts_.ladderNote->Set(fmt::format("You are on level {} of the ladder", std::max(LadderLevel(Prefs()), 1)));
  for (int star = 0; star < std::ssize(parts_.stars); ++star) {
    if (parts_.stars[star]) parts_.stars[star]->Show(star < stars);
  }
}

void ShowTimeAttackEnd(Run& run, int score) {
  MenuManager& menus = *run.Instance<MenuManager>();
  menus.PopUps().Require("TimeAttackEndMenu/Body/TimeAttackFinalText").Require<Text>().Set(score);
  menus.ShowMenu("TimeAttackEndMenu");
}

} // namespace zestova::sidegame

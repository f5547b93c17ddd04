/*
 * Lets code that holds only a Run show a map hint or ask whether one is up, through the hint
 * screen that the run knows at that moment, if there is one.
 */
#include "menus/hints/map_hints.h"

#include "engine/scene/run.h"
#include "menus/hints/tutorial_level_screen.h"

namespace zestova {

void ShowMapHint(Run& run, int id) {
  if (const Handle<TutorialLevelScreen> hints = run.Instance<TutorialLevelScreen>()) hints->ShowThisTutorial(id);
}

bool IsMapHintActive(Run& run) {
  const Handle<TutorialLevelScreen> hints = run.Instance<TutorialLevelScreen>();
  return hints && hints->isTutorialActive;
}

} // namespace zestova

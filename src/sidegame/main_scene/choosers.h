#pragma once

#include "engine/scene/component.h"
#include "sidegame/state/global_variables.h"

#include <array>

namespace zestova {
class Animator;
class Popup;
class ScrollView;
} // namespace zestova

namespace zestova::sidegame {

class MainScene;

/// The world and mode chooser, and the level chooser that opens over it.
class Choosers : public Component {
public:
  struct Parts {
    std::array<Handle<Object>, kWorlds> worldCards;
    /// By mode.
    std::array<Handle<Object>, 3> selectedMarks;
    Handle<Animator> worldHolder;
    Handle<Text> championshipText;
    Handle<Popup> levelChooser;
    Handle<ScrollView> levels;
  };

  explicit Choosers(Parts parts) : parts_(std::move(parts)) {}

  void MoveLeftWorld() { ShowWorld(Globals(Game()).SelectedWorldIndex() + kWorlds - 1); }
  void MoveRightWorld() { ShowWorld(Globals(Game()).SelectedWorldIndex() + 1); }
  void SelectGameMode(Mode mode);
  void StartModeOrLevelSelector();

  void OnEnabled() override;
  /// Counts the championship's wait down.
  void OnFrame() override;

private:
  void SetArrivingStateOfWorldChooser();
  void ShowWorld(int index);
  void PrepareLevels();

  Parts parts_;
};

void AddChoosers(Run& run, MainScene& scene);
/// Replaces the list's tiles by those of one world.
void LayOutLevels(ScrollView& list, const WorldStars& stars);

} // namespace zestova::sidegame

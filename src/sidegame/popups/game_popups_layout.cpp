/*
 * Lays out the game screen's popups and wires their buttons: the unlocked item, the goal, the
 * pause and the message, with the shop added from its own layout. AddGamePopups is the way in: it
 * reads the current level, creates the GamePopups component and then builds the popups whose
 * buttons call it. Those popups are later opened by name, so the names here must match the ones in
 * GamePopups. The exit and map buttons are also used by other layouts and go straight to the level
 * generator.
 */
#include "services/look/notice.h"
#include "sidegame/clocks/level_timer.h"
#include "sidegame/lists/parsers.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/game_popups.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/popups/start_power_ups.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

/// By `levelUnlockedItem`, from 1.
constexpr std::array kUnlockPictures{"diner/ingredient-7",       "diner/ingredient-8",
                                     "diner/ingredient-9",       "diner/ingredient-10",
                                     "diner/ingredient-11",      "diner/ingredient-12",
                                     "diner/ingredient-13",      "diner/ingredient-14",
                                     "diner-guests/new-kid",     "diner-guests/new-worker",
                                     "diner-guests/new-regular", "diner-guests/new-artist",
                                     "diner-guests/new-star",    "diner/freeze",
                                     "ui/booster-time",          "diner/tall-burger"};

struct ExitLook {
  // `choice` is what StartLoadingSceneFromGameplay receives; the other strings are only for the
  // button itself.
  std::string_view name, icon, caption, choice;
  Hue hue;
};
// In the order of the enum Exit, whose value is the index: Exit::Restart is 1 and picks the second
// row.
constexpr std::array<ExitLook, 3> kExits{{{"ButtonNext", "ui/glyph-next", "Next", "next", Hue::Green},
                                          {"ButtonRestart", "ui/glyph-replay", "Restart", "restart", Hue::Gold},
                                          {"ButtonHome", "ui/glyph-home", "Home", "home", Hue::Blue}}};

void SetUnlockMessage(Run& run, GamePopups& popups, std::string title, std::string_view message,
                      std::string_view sprite) {
  Popup& popup = AddPictureMenu(run, "PopUpUnlocked", std::move(title), sprite, message);
  // The popup's only button leads on to the goal, so the player passes through both before the
  // level starts.
  AddMainButton(popup, "ButtonOk", "Great!").clicked.Connect(popups, &GamePopups::CloseUnlockedPopUpAndStartGoalPopUp);
}

void AddGoalPopup(Run& run, GamePopups& popups, int goal) {
  Popup& popup = AddMenu(run, "PopUpGoal", fmt::format("Level {}", Globals(run).currentLevel), 880, true);
  Object& body = popup.Body();
  AddNote(body, "Goal", {0, 336}, 34);
  Object& well = AddImage(body, "ui/well", {0, 226}, {580, 160}).Self();
  AddImage(well, "diner/burger", {-200, 4}, Vec2(136));
  Named(AddLabel(well, std::to_string(goal), {-66, 0}, 62), "GoalText");
  AddImage(well, "ui/clock", {78, 2}, Vec2(88));
  // The time is written once, while the popup is built, and does not follow a later change of
  // counterTimeStart.
  AddLabel(well, fmt::format("{}s", LevelTimer::counterTimeStart), {190, 0}, 52);
  AddNote(body, "Power-ups", {0, 100}, 34);
  // Cards and purse need a body this high; the offers sit around -90 and the purse at -302, above
  // the main button.
  AddStartPowerUps(body, {0, -90}, {0, -302});
  AddMainButton(popup, "ButtonStart", "Start").clicked.Connect(popups, [&popups] { popups.Begin("PopUpGoal"); });
  // Closing the goal does not begin the level. It leaves by LoseGame(1), the same call that the
  // map button makes.
  popup.closeButton->clicked.Connect(popups, [&run] { run.Instance<LevelGenerator>()->LoseGame(1); });
}

void SetGoalPopUp(Run& run, GamePopups& popups, const LevelsParser::LevelStruct& level) {
  AddGoalPopup(run, popups, level.levelGoal);
  // 0 means that the level unlocks nothing, and then no "PopUpUnlocked" exists. AddGamePopups
  // gives GamePopups the same test, so StartingPopUp goes directly to the goal; the two tests have
  // to agree.
  if (level.levelUnlockedItem == 0) return;
  const int world = Globals(run).SelectedWorldIndex();
  // Items count from 1 and the pictures from 0: item 9 takes index 8, the new kid. An item above
  // 16 makes `at` throw, so a new item needs a picture in the list.
  SetUnlockMessage(run, popups, level.levelUnlockedTitleWorld.at(world), level.levelUnlockedMessageWorld.at(world),
                   kUnlockPictures.at(level.levelUnlockedItem - 1));
}

void AddPausePopup(Run& run, GamePopups& popups) {
  Popup& popup = AddMenu(run, "PopUpPause", "Paused", 680);
  Object& body = popup.Body();
  Object& card = AddShowcase(body, "Showcase", "ui/card", {0, 130}, {570, 240});
  AddImage(card, "diner/side-1", {-180, -16});
  AddImage(card, "diner/side-2", {180, -10});
  AddImage(card, "diner/burger", {0, 4}, Vec2(200));
  // Only the levels are chosen on the map, so the other modes get the way home in the same place.
  if (Globals(run).GameplayMode == Mode::Levels) {
    AddMapButton(body, {-110, -100});
  } else {
    AddExitButton(body, Exit::Home, {-110, -100});
  }
  AddExitButton(body, Exit::Restart, {110, -100});
  AddMainButton(popup, "ButtonResume", "Resume").clicked.Connect(popups, &GamePopups::Resume);
}

} // namespace

void AddExitButton(Object& parent, Exit exit, Vec2 at) {
  const ExitLook& look = kExits[int(exit)];
  LevelGenerator& level = *parent.Game().Instance<LevelGenerator>();
  // The handler keeps a reference to `look`, which stays valid because kExits lives as long as the
  // program.
  AddCaptionedButton(parent, std::string(look.name), look.icon, look.caption, at, look.hue)
      .clicked.Connect(level, [&level, &look] { level.StartLoadingSceneFromGameplay(look.choice); });
}

void AddMapButton(Object& parent, Vec2 at) {
  LevelGenerator& level = *parent.Game().Instance<LevelGenerator>();
  AddCaptionedButton(parent, "ButtonMap", "ui/glyph-map", "Map", at, Hue::Blue).clicked.Connect(level, [&level] {
    level.LoseGame(1);
  });
}

GamePopups& AddGamePopups(Run& run) {
  const LevelsParser::LevelStruct level = run.Shared<LevelsParser>().Level(Globals(run).currentLevel);
  MenuManager& menus = *run.Instance<MenuManager>();
  // Created before the popups, because their buttons connect to it. Its opening routine waits a
  // second before it shows one by name, and they must be built by then.
  GamePopups& popups = menus.PopUps().Add<GamePopups>(level.levelUnlockedItem != 0);
  menus.escaped.Connect(popups, &GamePopups::OnBackKey);
  SetGoalPopUp(run, popups, level);
  AddPausePopup(run, popups);

  // Championship and Time Attack share this popup. StartingPopUp sets the title and the words for
  // the mode just before it opens.
  Popup& message = AddPictureMenu(run, "PopUpMessage", "Burger Diner", "diner/tall-burger", "");
  AddMainButton(message, "ButtonStart", "Start").clicked.Connect(popups, [&popups] { popups.Begin("PopUpMessage"); });
  AddShopPopup(run, popups);
  return popups;
}

} // namespace zestova::sidegame

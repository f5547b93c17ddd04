/*
 * Builds the world chooser and the level chooser and wires their buttons to one Choosers
 * component. AddChoosers first collects handles to the cards, marks, texts and animator in a Parts
 * value, then creates the component from it and connects the clicks. The level popup starts with
 * an empty list; LayOutLevels fills it each time Choosers prepares a world. Tapping an unlocked
 * tile goes straight to the curtain, without passing through Choosers.
 */
#include "engine/kit/controls.h"
#include "services/look/notice.h"
#include "sidegame/entry/curtain.h"
#include "sidegame/main_scene/choosers.h"
#include "sidegame/main_scene/main_scene.h"
#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {
namespace {

constexpr Vec2 kWorldAt{0, 150}, kWorldSize{400, 440}, kModeSize{196, 216};
constexpr float kModesY = -226;
constexpr int kTilesInRow = 4;
constexpr Vec2 kTileSize{134, 140}, kListSize{570, 880};

// Both arrays are indexed by world, so a further world needs an entry in each.
constexpr std::array kWorldCards{"ui/card", "ui/card-purple", "ui/card-gold"};
constexpr std::array kWorldPictures{"diner/side-1", "diner/burger", "diner/tall-burger"};

struct ModeLook {
  Mode mode;
  const char *name, *icon, *caption;
  float x;
};
// The order of the rows carries no meaning: `x` places a button, and its mark is filed under
// int(mode).
constexpr std::array<ModeLook, 3> kModes{{{Mode::Championship, "ModeChampionship", "ui/trophy", "Chef Cup", -204},
                                          {Mode::Levels, "ModeLevels", "ui/star", "Levels", 0},
                                          {Mode::TimeAttack, "ModeTimeAttack", "ui/clock", "Time Attack", 204}}};

Object& AddWorldCard(Object& holder, int world) {
  const GlobalVariables& globals = Globals(holder.Game());
  Object& card = AddShowcase(holder, Key("World", world + 1), kWorldCards[world], {}, kWorldSize);
  AddLabel(card, fmt::format("WORLD {}", world + 1), {0, 170}, 44);
  Image& picture = AddImage(card, kWorldPictures[world], {0, 6}, Vec2(240));
  const bool locked = globals.currentStars < kStarsToOpenWorld[world];
  if (locked) {
    picture.color = {0.608f, 0.608f, 0.608f};
    Named(AddImage(card, "ui/lock", {}, Vec2(120)), "Lock");
  }
  // A locked world counts all the player's stars against the price of opening it; an open one
  // counts its own stars against the most it can give.
  AddNumberPill(card, "Stars", "ui/star", {10, -160}, 230)
      .text.Set(locked ? fmt::format("{}/{}", globals.currentStars, kStarsToOpenWorld[world])
                       : fmt::format("{}/{}", globals.currentStarsWorld[world], kLevelsInWorld * kMostStars));
  return card;
}

void AddWorlds(Object& body, Choosers::Parts& parts) {
  Object& holder = body.AddChild("WorldChooseHolder", kWorldAt);
  for (int world = 0; world < kWorlds; ++world) parts.worldCards[world] = AddWorldCard(holder, world);
  parts.worldHolder = holder.Add<Animator>();
  // Each state also sets the property that the other one moves. A world change in the middle of
  // the locked shake thus starts upright, and a shake during the arrival starts at full size.
  parts.worldHolder->State("LevelChooseArriving")
      .Track(holder, Property::Rotation, {{0, 0}})
      .Track(holder, Property::Scale, {{0, 0.8f}, {0.25f, 1, Ease::OutBack}});
  parts.worldHolder->State("LockedWorldClick")
      .Track(holder, Property::Scale, {{0, 1}})
      .Track(holder, Property::Rotation, {{0, 0}, {0.08f, 5}, {0.2f, -5}, {0.32f, 3}, {0.4f, 0}});
}

void AddLevelTile(Object& content, int level, int stars) {
  // Level 6 falls in row 1, column 1, so its centre is at x = -0.5 * 134 = -67 and y = -1.5 * 140
  // = -210. The 1.5 centres four columns around zero.
  const int row = (level - 1) / kTilesInRow, column = (level - 1) % kTilesInRow;
  const Vec2 at{(float(column) - 1.5f) * kTileSize.x, -(float(row) + 0.5f) * kTileSize.y};
  const bool locked = stars == kLockedLevel;
  // The stars entry doubles as the level's state: kLockedLevel and kOpenLevel are special values,
  // not scores to show as such.
  const char* card = locked ? "ui/card-grey" : stars == kOpenLevel ? "ui/card-gold" : "ui/card";
  Button& tile = AddPictureButton(content, Key("Level", level), card, at, kTileSize);
  tile.Self().Anchor(anchor::kTop);
  AddLabel(tile.Face(), std::to_string(level), {0, 22}, 44);
  if (locked) {
    AddImage(tile.Face(), "ui/lock", {0, -28}, Vec2(46));
    // Leaves before the click is connected, so a locked tile has no handler that could load its
    // level.
    return;
  }
  for (int star = 0; star < kMostStars; ++star) {
    // The star with index 1 sits in the middle, its neighbours 35 to either side.
    AddImage(tile.Face(), star < stars ? "ui/star" : "ui/star-empty", {35 * float(star - 1), -28}, Vec2(38));
  }
  // `level` is copied because the handler outlives this call.
  tile.clicked.Connect(tile, [&run = content.Game(), level] { run.Instance<Curtain>()->LoadLevel(level); });
}

} // namespace

void LayOutLevels(ScrollView& list, const WorldStars& stars) {
  // Without this, the tiles of the world shown before would stay under the new ones.
  list.Content().DestroyChildren();
  for (int level = 1; level <= kLevelsInWorld; ++level) AddLevelTile(list.Content(), level, stars[level - 1]);
  list.SetContentLength(kTileSize.y * kLevelsInWorld / kTilesInRow);
  // The list is shared by the worlds, so it must not keep the scroll position of the last one.
  list.SetOffset(0);
}

void AddChoosers(Run& run, MainScene& scene) {
  Popup& worlds = AddMenu(run, "WorldChooserMenu", "Choose", 920, true);
  Popup& levels = AddMenu(run, "LevelChooserMenu", "WORLD 1", 1040, true);
  // Closing goes through MainScene so that its record of the current popup changes along with the
  // screen.
  for (const Popup* popup : {&worlds, &levels}) popup->closeButton->clicked.Connect(scene, &MainScene::CloseCurrent);
  AddImage(levels.Body(), "ui/well", {0, -22}, kListSize + 16.f);

  Object& body = worlds.Body();
  Choosers::Parts parts{.levelChooser = levels, .levels = AddScrollView(levels.Body(), "Levels", {0, -22}, kListSize)};
  AddWorlds(body, parts);
  for (const ModeLook& look : kModes) {
    Object& face = AddPictureButton(body, look.name, "ui/card-grey", {look.x, kModesY}, kModeSize).Face();
    parts.selectedMarks[int(look.mode)] = Named(AddImage(face, "ui/card-gold", {}, kModeSize), "Selected").Self();
    AddImage(face, look.icon, {0, 44}, Vec2(88));
    Text& caption = AddLabel(face, look.caption, {0, -52}, 32, {172, 80});
    // This caption alone is kept, since Choosers::OnFrame rewrites it with the remaining wait.
    if (look.mode == Mode::Championship) parts.championshipText = caption;
  }

  // The component gets its own copy of `parts`, so the handles must all be filled in by now.
  Choosers& choosers = worlds.Self().Add<Choosers>(parts);
  for (const ModeLook& look : kModes) {
    // Capturing `look` by reference works because it refers into kModes, which lives as long as
    // the program.
    body.Require(look.name).Require<Button>().clicked.Connect(
        choosers, [&choosers, &look] { choosers.SelectGameMode(look.mode); });
  }
  AddRoundButton(body, "ButtonLeft", "ui/glyph-back", {-252, kWorldAt.y})
      .clicked.Connect(choosers, &Choosers::MoveLeftWorld);
  AddRoundButton(body, "ButtonRight", "ui/glyph-next", {252, kWorldAt.y})
      .clicked.Connect(choosers, &Choosers::MoveRightWorld);
  AddMainButton(worlds, "ButtonGo", "Go!").clicked.Connect(choosers, &Choosers::StartModeOrLevelSelector);
}

} // namespace zestova::sidegame

/*
 * Builds the target panel row by row from a table, filling the caption handles that MainGameTarget
 * later refreshes. An entry with words gets a fixed note, one without gets an empty label for the
 * amount.
 */
#include "level/hud/main_game_target.h"

#include "engine/kit/kit.h"
#include "level/hud/target_icons.h"
#include "level/popups/popup_pieces.h"

namespace zestova {

namespace {

struct RowLook {
  const char* name;
  const char* kind;
  /// A side condition has words in place of an amount.
  std::string_view words;
};

// In the order of MainGameTarget::Row, since the loop's index picks both the look here and the
// caption slot.
constexpr std::array<RowLook, MainGameTarget::kRowCount> kRows{{{"Coins", "coins", ""},
                                                                {"NLC", "nlc", "Keep All"},
                                                                {"Likes", "likes", ""},
                                                                {"Trash", "trash", "No Trash"},
                                                                {"Burn", "burn", "No Burn"},
                                                                {"Time", "time", ""},
                                                                {"Dishes", "dishes", ""}}};

} // namespace

MainGameTarget& AddTargetPanel(Object& parent, Vec2 at, float width) {
  Object& well = AddImage(parent, "ui/well", at, {width, 122}).Self();
  well.name = "InGameUI";
  well.Add<CentredRow>(130.f);
  auto& panel = well.Add<MainGameTarget>();
  for (int index = 0; index < MainGameTarget::kRowCount; ++index) {
    const RowLook& look = kRows[index];
    Object& row = well.AddChild(look.name);
    AddImage(row, TargetIcon(look.kind), {0, 16}, Vec2(68));
    // Tells SetTarget which captions it may overwrite; a row with words must stay false.
    panel.showsAmount[index] = look.words.empty();
    // A panel width of 600 leaves a note 600 / 6 - 6 = 94.
    panel.captions[index] = look.words.empty() ? AddLabel(row, "", {0, -36}, 30, {88, 0})
                                               : AddNote(row, look.words, {0, -36}, 21, {width / 6 - 6, 0});
  }
  return panel;
}

} // namespace zestova

/*
 * Builds the ladder panel: a popup with three rules, a progress track and a play button. AddTrack
 * returns the Parts that MiniGameLevelSelection keeps, so the marks, flags and pointer laid out
 * here are what it reads and moves when the panel is enabled.
 */
#include "services/look/notice.h"
#include "sidegame/entry/mini_game_level_selection.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/state/ladder.h"

namespace zestova::sidegame {
namespace {

constexpr Vec2 kPanelSize{1160, 600};
constexpr Vec2 kTrackAt{0, -120}, kTrackSize{1060, 196}, kBarSize{940, 34};
constexpr float kCardsY = 108, kShowcaseX = -410, kRulesX = 130, kRuleWidth = 800;

struct Rule {
  std::string_view icon, text;
};
constexpr std::array<Rule, 3> kRules{{{"ui/upgrade", "Reach the goal to climb a level"},
                                      {"diner/flag-reached", "A loss costs a level. Two: back to the flag"},
                                      {"ui/heart-broken", "Three losses in a row: start again"}}};

void AddRules(Object& body) {
  AddImage(AddShowcase(body, "Showcase", "ui/card", {kShowcaseX, kCardsY}, {240, 230}), "diner/burger", {0, 2},
           {190, 190});
  // Rows sit at 183, 108 and 33, centred on kCardsY.
  float y = kCardsY + 75;
  for (const Rule& rule : kRules) {
    Object& row = AddImage(body, "ui/card-cream", {kRulesX, y}, {kRuleWidth, 74}).Self();
    AddImage(row, rule.icon, {34 - kRuleWidth / 2, 2}, {48, 48});
    AddNote(row, rule.text, {22, 3}, 32, {kRuleWidth - 104, 0}).style.align = Align::Left;
    y -= 75;
  }
}

MiniGameLevelSelection::Parts AddTrack(Object& body) {
  Object& well = AddImage(body, "ui/well", kTrackAt, kTrackSize).Self();
  // AddBar gives back the fill, and the frame is its parent.
  MiniGameLevelSelection::Parts parts{.progressBar = AddBar(well, "ProgressBar", {-14, -2}, kBarSize)};
  Object& fill = parts.progressBar->Self();
  Object& bar = *fill.Parent();
  // Level 1 maps to the left end and kLadderLevels + 1 to the right end, the same scale as
  // SetFill((level - 1) / kLadderLevels), so a mark sits where the fill stops.
  const auto xOf = [&](int level) { return fill.size.x * (float(level - 1) / kLadderLevels - 0.5f); };
  // OnEnabled finds a level's mark by child index, level - 1, so these must stay the fill's first
  // children and in this order. The flags, numbers and pointer go on the bar instead.
  for (int level = 1; level <= kLadderLevels + 1; ++level) fill.AddChild(std::to_string(level), {xOf(level), 0});
  for (int checkpoint = 0; checkpoint < kCheckpoints; ++checkpoint) {
    const int level = CheckpointLevel(checkpoint);
    // Pushed in checkpoint order, because OnEnabled picks a flag by index.
    parts.checkpoints.push_back(AddImage(bar, MiniGameLevelSelection::kPlainCheckpoint, {xOf(level) + 10, -14}));
    AddNote(bar, std::to_string(level), {xOf(level), -64}, 32);
  }
  AddImage(bar, "ui/trophy", {kBarSize.x / 2 + 12, 6}, {70, 70});

  Object& pointer = bar.AddChild("Pointer", {0, 60});
  AddImage(pointer, "ui/glyph-down", {0, -28}, {32, 32});
  AddImage(pointer, "ui/round-red", {0, 4}, {72, 72});
  parts.pointer = pointer;
  parts.levelText = Named(AddLabel(pointer, "1", {0, 8}, 32, {52, 0}), "LevelText");
  return parts;
}

} // namespace

void BuildLadderPanel(Object& root) {
  Popup& popup = AddPopupFrame(root, {.title = "Burger Diner", .size = kPanelSize});
  popup.closeButton->clicked.Connect(popup, &Popup::CloseAndHide);
  AddRules(popup.Body());
  auto& panel = root.Add<MiniGameLevelSelection>(AddTrack(popup.Body()));
  AddMainButton(popup, "PlayMiniGame", "Play").clicked.Connect(panel, &MiniGameLevelSelection::PlayMiniGame);
}

} // namespace zestova::sidegame

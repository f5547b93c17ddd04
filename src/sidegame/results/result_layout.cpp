/*
 * Builds the three popups that end a game: won, lost and time attack. The win and lose menus share
 * their score rows and hand the texts to a ResultPopup, while the time attack menu has only one
 * named score. Each is built hidden through AddMenu, with the exit buttons that suit it.
 */
#include "engine/draw/particles.h"
#include "services/look/notice.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/popups/anim_events.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/game_popups.h"
#include "sidegame/results/result_popup.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

constexpr float kHeight = 900, kPictureY = 250, kButtonsY = -300;
constexpr std::array<Vec2, 3> kStarsAt{{{-170, kPictureY - 20}, {0, kPictureY + 10}, {170, kPictureY - 20}}};

/// A winning score is green and needs a dark ground; a losing one is red and needs a light one.
Text& AddScoreRow(Object& body, float y, std::string_view icon, std::string_view caption, std::string name, bool dark) {
  Object& row = AddImage(body, "ui/well", {0, y}, {560, 80}).Self();
  AddImage(row, icon, {-226, 2}, Vec2(70));
  AddNote(row, caption, {-60, 0}, 34, {220, 0}).style.align = Align::Left;
  // The ground and the kind of text go together; changing one without the other makes the number
  // hard to read.
  Object& ground = AddImage(row, dark ? "ui/pill" : "ui/card-cream", {168, -1}, {210, 70}).Self();
  return Named((dark ? AddLabel : AddNote)(ground, "0", {0, 2}, 40, {180, 0}), std::move(name));
}

ResultPopup::Parts AddScores(Object& body, bool won) {
  // Goes into the middle of the names, as in "TipsScoreWinText" and "TipsScoreLoseText", so the
  // rows of both menus can be told apart.
  const std::string outcome = won ? "Win" : "Lose";
  return {AddScoreRow(body, 70, "diner/burger", "Orders", "IngredientsScore" + outcome + "Text", won),
          AddScoreRow(body, -20, "diner/tip", "Tips", "TipsScore" + outcome + "Text", won),
          AddScoreRow(body, -110, "ui/trophy", "Goal", "GoalFinal" + outcome + "Text", won),
          Named(AddNote(body, "", {0, -190}, 30, {560, 0}), "LadderNote")};
}

Object& AddStar(Object& body, int index) {
  const Vec2 size(index == 1 ? 180 : 146);
  // The empty star lies beneath and stays, so a place whose star is not shown still has its
  // outline.
  AddImage(body, "ui/star-empty", kStarsAt[index], size);
  Object& star = Named(AddImage(body, "ui/star", kStarsAt[index], size), fmt::format("Star{}Holder", index + 1)).Self();
  // The stars arrive in turn: from 0.35 to 0.65 seconds, from 0.6 to 0.9 and from 0.85 to 1.15,
  // each starting just before the last one has settled.
  const float start = 0.35f + 0.25f * float(index);
  AnimateWhenShown(star, "Arriving").Track(star, Property::Scale, {{start, 0}, {start + 0.3f, 1, Ease::OutBack}});
  return star;
}

void AddWinMenu(Run& run) {
  Popup& popup = AddMenu(run, "WinMenu", "Well done!", kHeight);
  Object& body = popup.Body();
  AddShowcase(body, "Showcase", "ui/card", {0, kPictureY - 2}, {570, 256});
  ResultPopup::Parts parts = AddScores(body, true);
  // The stars have to be filled in before the parts go to ResultPopup below. The lose menu leaves
  // them unset.
  for (int star = 0; star < kMostStars; ++star) parts.stars[star] = AddStar(body, star);
  popup.Self().Add<ResultPopup>(parts);
  Object& sparkles = body.AddChild("SparklesMain", {0, kPictureY}).Hide();
  sparkles.Add<Particles>(ParticleStyle{.sprites = {"ui/sparkle"}, .rate = 9, .area = {540, 220}});
  // Hidden until now, the sparkles are handed over only when the popup reports that it has opened.
  popup.opened.Connect(sparkles, [&sparkles] { AnimEvents::WinSparkles(sparkles); });

  // After the world's last level there is no next one here, so two buttons share the row instead
  // of three.
  if (Globals(run).currentLevel == kLevelsInWorld) {
    AddMapButton(body, {-110, kButtonsY});
    AddExitButton(body, Exit::Restart, {110, kButtonsY});
  } else {
    AddMapButton(body, {-190, kButtonsY});
    AddExitButton(body, Exit::Restart, {0, kButtonsY});
    AddExitButton(body, Exit::Next, {190, kButtonsY});
  }
}

void AddLoseMenu(Run& run) {
  Popup& popup = AddMenu(run, "LoseMenu", "Time's up!", kHeight);
  Object& body = popup.Body();
  AddChefCard(body, "chef/sad", "Not quite enough this time!", {0, kPictureY - 2}, 256);
  popup.Self().Add<ResultPopup>(AddScores(body, false));
  AddMapButton(body, {-110, kButtonsY});
  AddExitButton(body, Exit::Restart, {110, kButtonsY});
}

void AddTimeAttackEnd(Run& run) {
  Object& body = AddMenu(run, "TimeAttackEndMenu", "Time Attack", 760).Body();
  AddImage(AddShowcase(body, "Showcase", "ui/card", {0, 150}, {400, 280}), "diner/burger", {}, Vec2(220));
  AddImage(body, "ui/well", {0, -66}, {560, 110});
  AddNote(body, "Your score", {-110, -66}, 38);
  Named(AddLabel(body, "0", {150, -66}, 60), "TimeAttackFinalText");
  // Time attack goes home and not to the map, like the pause popup outside the levels.
  AddExitButton(body, Exit::Home, {-110, -220});
  AddExitButton(body, Exit::Restart, {110, -220});
}

} // namespace

void AddResultPopups(Run& run) {
  AddWinMenu(run);
  AddLoseMenu(run);
  AddTimeAttackEnd(run);
}

} // namespace zestova::sidegame

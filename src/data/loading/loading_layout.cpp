#include "data/loading/loading_screen_text.h"
#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "engine/draw/art.h"
#include "engine/draw/view.h"
#include "engine/input/tap_area.h"
#include "engine/kit/kit.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr float kFadeSeconds = 0.2f;
/// The fresh bar of a screen that opens under its overlay rises into place where the full one of the screen that
/// left stood, so that the change reads as the next step rather than a bar that lost its fill.
constexpr float kFreshBarSeconds = 0.25f, kFreshBarRise = 18;
// Up from the bottom edge, where the banner may lie, and below the front of the table in the picture.
constexpr float kBarY = 100, kTipY = 186;
constexpr Vec2 kBarSize{560, 46};
/// Centres the bar and the chef at its end together.
constexpr float kBarX = 28;
constexpr Vec2 kTipSize{860, 84};
constexpr Vec2 kLogoAt{0, -146}, kLogoSize{520, 260};

void AddBobbingChef(Object& bar) {
  Object& chef = AddImage(bar, "thumbnails/chef", {-kBarSize.x / 2 - 14, 0}, {84, 84}).Self();
  AnimateWhenShown(chef, "Bob", Clock::Real).Track(chef, Property::Rotation, {{0, -7}, {0.35f, 7}, {0.7f, -7}}).Loop();
}

void AddTipLine(Object& root) {
  const Vec2 size{std::min(kTipSize.x, root.Game().View().CanvasSize().x - 50), kTipSize.y};
  Object& card = AddImage(root, "ui/card-cream", {0, kTipY}, size).Self().Anchor(anchor::kBottom);
  AddImage(card, "ui/info", {-size.x / 2 + 48, 2}, {50, 50});
  Object& tip = AddNote(card, " ", {28, 2}, 26, size - Vec2(130, 20)).Self();
  tip.name = "Tip";
  tip.Add<LoadingScreenText>();
}

/// Covers the screen from its bottom edge up: a wide window loses the top of the picture, so the table in front,
/// with the plates on it, stays above the tip and the bar.
Image& AddTable(Object& root) {
  constexpr std::string_view kFirst = "loading/background-1";
  const Vec2 canvas = root.Game().View().CanvasSize();
  // Without its pictures, which is a fault of its own, the overlay still covers the screen.
  const Sprite* first = root.Game().Art().Get(kFirst);
  const Vec2 picture = first ? first->box.Size() : canvas;
  const Vec2 size = picture * std::max(canvas.x / picture.x, canvas.y / picture.y);
  Image& table = AddImage(root, kFirst, {0, size.y / 2}, size);
  table.Self().Anchor(anchor::kBottom);
  return table;
}

void BuildLoadingOverlay(Object& root) {
  root.fillsParent = true;
  root.layer = layer::kLoading;
  Object& shade = AddShade(root, kClear).Self();
  Image& background = AddTable(root);
  AddTipLine(root);

  Image& fill = AddBar(root, "LoadingBar", {kBarX, kBarY}, kBarSize, Hue::Gold);
  Object& bar = fill.Self().Parent()->Anchor(anchor::kBottom);
  Text& percent = AddLabel(bar, "0%", {}, 28);
  percent.Self().name = "Percent";
  AddBobbingChef(bar);

  Image& title = AddImage(root, "title/logo", kLogoAt, kLogoSize);
  title.Self().Anchor(anchor::kTop).Hide();

  Animator& animator = root.Add<Animator>(Clock::Real);
  LoadingScript& overlay = root.Add<LoadingScript>(
      LoadingScript::Parts{background, fill, percent, title, animator, shade.Require<TapArea>()});
  animator.State(LoadingScript::kOpenState)
      .Track(root, Property::Alpha, {{0, 0}, {kFadeSeconds, 1}})
      .Track(bar, Property::Alpha, {{0, 1}})
      .Track(bar, Property::OffsetY, {{0, 0}})
      .OnEnd(overlay, [&overlay] { overlay.StartLoading(); });
  animator.State(LoadingScript::kCoverState)
      .Track(root, Property::Alpha, {{0, 1}})
      .Track(bar, Property::Alpha, {{0, 0}, {kFreshBarSeconds, 1}})
      .Track(bar, Property::OffsetY, {{0, kFreshBarRise}, {kFreshBarSeconds, 0, Ease::Out}})
      .OnEnd(overlay, [&overlay] { overlay.StartLoading(); });
  animator.State(LoadingScript::kCloseState)
      .Track(root, Property::Alpha, {{0, 1}, {kFadeSeconds, 0}})
      .OnEnd(overlay, [&overlay] { overlay.DisableMePlease(); });
}

void BuildBootScreen(Run& run) {
  LoadingScript& overlay = LoadingOverlay(run);
  overlay.allowLoadingScene = true;
  overlay.Self().Show();
}

} // namespace

void RegisterLoading(Run& run) {
  run.Templates().Register("Loading", BuildLoadingOverlay);
  run.Screens().Register(std::string(kBootScreen), {.build = BuildBootScreen});
  run.Screens().opening.Connect(run.RunLong(), [&run](const ScreenPlan& plan) { CoverArrival(run, plan); });
}

} // namespace zestova

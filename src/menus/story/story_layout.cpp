/*
 * Builds the story screen from the panels in story.json, one page for each, and registers it. The
 * pages lie on one canvas, and just the first starts shown. StoryHandler gets their handles in
 * reading order and moves through them, while the buttons here do no more than call it.
 */
#include "data/screen_names.h"
#include "engine/core/json_asset.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "menus/story/story_handler.h"
#include "menus/story/text_writter.h"
#include "menus/widgets/menu_widgets.h"

#include <nlohmann/json.hpp>

namespace zestova {
namespace {

constexpr Vec2 kPictureAt{0, 74}, kPictureSize{889, 500}, kFrameMargin{76, 84};
constexpr Vec2 kCaptionAt{0, -276}, kCaptionSize{980, 140};
constexpr float kLetterPause = 0.015f;

// The row is centred on the picture: with 5 pages the stars stand 42 apart from -84 to 84, at a
// height of 74 + 250 + 16 = 340. Page number 0 already has one full star, and on the last page
// they are all full.
void AddProgressStars(Object& page, int number, int count) {
  for (int star = 0; star < count; ++star) {
    const Vec2 at{(float(star) - float(count - 1) / 2) * 42, kPictureAt.y + kPictureSize.y / 2 + 16};
    AddImage(page, star <= number ? "ui/star" : "ui/star-empty", at, Vec2(38));
  }
}

Object& AddPage(Object& canvas, StoryHandler& story, const nlohmann::json& panel, int number, int count) {
  Object& page = canvas.AddChild("Page" + std::to_string(number + 1)).Show(number == 0);
  Object& frame = AddImage(page, "ui/panel", kPictureAt - Vec2(0, 3), kPictureSize + kFrameMargin).Self();
  AddImage(frame, panel.at("picture").get<std::string>(), {0, 3}, kPictureSize);
  AddProgressStars(page, number, count);

  Object& bubble = AddImage(page, "ui/bubble", kCaptionAt, kCaptionSize).Self();
  AddImage(bubble, "chef/face", {-440, 4});
  Text& caption = AddNote(bubble, panel.at("caption").get<std::string>(), {-52, 2}, 32, {600, 100});
  caption.style.align = Align::Left;
  // Added after the caption is set, because the writer takes the whole text from the label when it
  // starts.
  caption.Self().Add<TextWritter>(kLetterPause);
  const bool last = number + 1 == count;
  AddButton(bubble, "NextBtn", last ? "Let's Cook!" : "Next", {362, 0}, Hue::Green, {204, 80})
      .clicked.Connect(story, &StoryHandler::TurnPage);

  AnimateWhenShown(page, "Turn")
      .Track(frame, Property::Scale, {{0, 0.9f}, {0.35f, 1, Ease::OutBack}})
      .Track(frame, Property::Rotation, {{0, number % 2 ? 3.f : -3.f}, {0.35f, 0, Ease::Out}});
  return page;
}

void BuildStoryScreen(Run& run) {
  Object& canvas = run.Canvas();
  StoryHandler& story = canvas.Add<StoryHandler>();
  AddBackground(canvas, "ui/backdrop");
  Button& anywhere = AddPictureButton(canvas, "TurnPage", "", {});
  anywhere.Self().fillsParent = true;
  anywhere.clicked.Connect(story, &StoryHandler::TurnPage);

  const nlohmann::json panels = ReadJsonAsset("story.json").at("panels");
  for (int number = 0, count = int(panels.size()); number < count; ++number) {
    // TurnPage counts through this vector, so the order of the panels is the order of the story,
    // and there must be at least one.
    story.parts.pages.push_back(AddPage(canvas, story, panels[number], number, count));
  }
  story.parts.SkipBtn = AddButton(canvas, "SkipBtn", "Skip", {-92, -52}, Hue::Blue, {150, 70});
  story.parts.SkipBtn->Self().Anchor(anchor::kTopRight);
  story.parts.SkipBtn->clicked.Connect(story, &StoryHandler::ContinueBtnPressed);
}

} // namespace

void RegisterStoryScreen(Run& run) {
  run.Screens().Register(std::string(kStoryScreen), {BuildStoryScreen, {"story", "chef", "ui"}});
}

} // namespace zestova

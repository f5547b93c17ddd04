/*
 * Plays taps, drags, wheel turns and typed text into a bare run and checks which controls react.
 * Buttons under watch add their names to one string, so a single comparison shows which were
 * clicked and in what order. Input is queued and takes effect with the next step.
 */
#include "engine/bare_run.h"
#include "engine/kit/controls.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"

namespace zestova {
namespace {

class Taps : public BareRun {
protected:
  void Watch(Button& button) {
    button.clicked.Connect(button, [this, &button] { clicks += button.Self().name; });
  }
  // The button sits in the middle of the popup, so popups on top of each other offer their buttons
  // at the same point.
  Popup& AddPopupWithButton(const std::string& name) {
    Popup& popup = AddPopupFrame(run.Canvas().AddChild(name), {"Title", {600, 400}});
    Watch(AddButton(popup.Body(), name, "OK", {}));
    return popup;
  }

  std::string clicks;
};

TEST_F(Taps, ThePopupShownLastShieldsTheRestAndTakesNoTapsWhileItCloses) {
  Watch(AddButton(run.Canvas(), "s", "Screen", {500, 300}));
  Popup& first = AddPopupWithButton("a");
  AddPopupWithButton("b");
  Wait(1);
  Tap({});
  // This point lies outside the 600 by 400 frame, so it is the shield and not the frame that keeps
  // the tap from the screen button.
  Tap({500, 300});
  EXPECT_EQ(clicks, "b");

  // Showing it again makes it the popup shown last, so it now takes the taps instead of "b".
  first.Self().Hide().Show();
  Wait(1);
  Tap({});
  EXPECT_EQ(clicks, "ba");

  first.CloseAndHide();
  // No time has passed since the close began, so neither the closing popup nor the one beneath may
  // react.
  Tap({});
  EXPECT_EQ(clicks, "ba");
  Wait(1);
  Tap({});
  EXPECT_EQ(clicks, "bab");
}

TEST_F(Taps, AListScrollsByDragAndWheelWithoutClickingAndClipsItsRows) {
  ScrollView& list = AddScrollView(run.Canvas(), "list", {}, {400, 200});
  for (int row = 0; row < 8; ++row) {
    Button& button = AddButton(list.Content(), std::to_string(row), "Row", {0, -50 - 100 * row});
    button.Self().Anchor(anchor::kTop);
    Watch(button);
  }
  list.SetContentLength(800);
  // The view reaches from y 100 down to -100, so row 1 has its centre at -50. Row 2, at -150, is
  // clipped and must not be clicked.
  Tap({0, -50});
  Tap({0, -150});
  Drag({0, -50}, {0, 50});
  EXPECT_EQ(clicks, "1");
  EXPECT_NEAR(list.Offset(), 100, 1);

  // Scrolls to the end: 800 of content in a view of 200 gives an offset of 600, which brings row 7
  // to y -50.
  run.Input().QueueWheel(Pixel({}), -30);
  Wait(2);
  Tap({0, -50});
  EXPECT_EQ(clicks, "17");
  EXPECT_EQ(list.NormalizedPosition(), 0);
}

TEST_F(Taps, ControlsFollowThePlayer) {
  Slider& slider = AddSlider(run.Canvas(), "slider", {0, 300}, 400);
  Toggle& toggle = AddToggle(run.Canvas(), "toggle", "On", {-400, 0});
  DropDown& dropDown = AddDropDown(run.Canvas(), "choice", {"None", "One", "Two"}, {0, 100}, 200);
  TextField& field = AddTextField(run.Canvas(), "field", "Level", {400, 0}, 200);
  // The slider spans x -200 to 200, so letting go at 100 gives 300 / 400 = 0.75, even though the
  // pointer has left it vertically.
  Drag({-100, 300}, {100, 200});
  Tap({-400, 0});
  Tap({0, 100});
  // The options can be tapped once the tap before has opened the list.
  Tap(dropDown.Self().Require("List/Option2").GlobalPosition());
  // The field needs this tap to receive the text queued next.
  Tap({400, 0});
  run.Input().QueueText("12");
  Step();

  EXPECT_NEAR(slider.Value(), 0.75f, 0.01f);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(dropDown.Value(), 2);
  EXPECT_EQ(field.Value(), "12");
}

} // namespace
} // namespace zestova

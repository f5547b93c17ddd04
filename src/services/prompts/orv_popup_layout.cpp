/*
 * Lays out the rating prompt on a standard notice: picture, message, two text buttons and a row of
 * five stars. The buttons and stars report to one ORVPopup, which gets handles to the parts it
 * changes later.
 */
#include "services/prompts/orv_popup.h"

#include "engine/save/save_store.h"
#include "services/look/notice.h"

namespace zestova {

namespace {
constexpr float kRoomForStars = 50;
constexpr Vec2 kChefAt{0, -1}, kChefSize{300, 208};
constexpr Vec2 kMessageAt{0, -52};
constexpr Vec2 kWellAt{0, -140}, kWellSize{540, 104};
constexpr float kStarStep = 100;
constexpr Vec2 kStarSize{82, 82};
} // namespace

void BuildRatePrompt(Object& root) {
  const Notice notice = AddNotice(
      root, {.title = "Rate Us", .closeState = "OrvRatePopupClose", .closeSeconds = 0.567f, .hasCloseButton = false},
      "chef/cheer", "", kRoomForStars);
  notice.picture.Self().Place(kChefAt).size = kChefSize;
  notice.message.Self().Place(kMessageAt);
  auto& prompt = root.Add<ORVPopup>();
  // The stars are left empty here and filled in by the loop below. OnEnabled uses them along with
  // the other parts, so it has to run after both.
  prompt.parts = {notice.popup, notice.message, notice.AddRightButton("SubmitBtn", "Rate Us"),
                  notice.AddLeftButton("LaterBtn", "Later")};
  prompt.parts.submitBtn->clicked.Connect(prompt, &ORVPopup::Submit);
  prompt.parts.laterBtn->clicked.Connect(prompt, &ORVPopup::Decline);

  Object& well = AddImage(notice.popup.Body(), "ui/well", kWellAt, kWellSize).Self();
  for (int star = 1; star <= ORVPopup::kStars; ++star) {
    // Star 1 lies at -200, star 3 at 0 and star 5 at 200; a width of 82 leaves gaps of 18.
    Button& button = AddPictureButton(well, Key("Star", star), "ui/star", {kStarStep * float(star - 3), 0}, kStarSize);
    // The number is captured by value, because the loop variable is gone when the click comes.
    button.clicked.Connect(prompt, [&prompt, star] { prompt.SetStars(star); });
    prompt.parts.stars[star - 1] = button.picture;
  }
}

} // namespace zestova

#include "services/prompts/orv_popup.h"

#include "engine/save/save_store.h"
#include "services/look/notice.h"

namespace zestova {

namespace {
constexpr float kRoomForStars = 80;
constexpr Vec2 kChefAt{0, -1}, kChefSize{300, 208};
constexpr Vec2 kMessageAt{0, -46};
constexpr Vec2 kWellAt{0, -142}, kWellSize{540, 116};
constexpr float kStarStep = 100;
constexpr Vec2 kStarSize{88, 88};
} // namespace

void BuildRatePrompt(Object& root) {
  const Notice notice = AddNotice(
      root, {.title = "Rate Us", .closeState = "OrvRatePopupClose", .closeSeconds = 0.567f, .hasCloseButton = false},
      "chef/cheer", "", kRoomForStars);
  notice.picture.Self().Place(kChefAt).size = kChefSize;
  notice.message.Self().Place(kMessageAt);
  auto& prompt = root.Add<ORVPopup>();
  prompt.parts = {notice.popup, notice.message, notice.AddRightButton("SubmitBtn", "Rate Us")};
  prompt.parts.submitBtn->clicked.Connect(prompt, &ORVPopup::Submit);
  notice.AddLeftButton("LaterBtn", "Later").clicked.Connect(prompt, &ORVPopup::LaterBtnClicked);

  Object& well = AddImage(notice.popup.Body(), "ui/well", kWellAt, kWellSize).Self();
  for (int star = 1; star <= ORVPopup::kStars; ++star) {
    Button& button = AddPictureButton(well, Key("Star", star), "ui/star", {kStarStep * float(star - 3), 0}, kStarSize);
    button.clicked.Connect(prompt, [&prompt, star] { prompt.SetStars(star); });
    prompt.parts.stars[star - 1] = button.picture;
  }
}

} // namespace zestova

#include "platform/desktop/sheet.h"

#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"

namespace zestova {
namespace {

constexpr Vec2 kNoticeSize{820, 440};
constexpr Vec2 kChefAt{-240, -12}, kChefCardSize{250, 300}, kChefSize{236, 270};
constexpr Vec2 kHeadlineAt{130, 108}, kHeadlineBox{450, 56};
constexpr Vec2 kDetailsAt{130, -6}, kDetailsWellSize{460, 160}, kDetailsBox{420, 130};
constexpr Vec2 kOkAt{130, -135};

} // namespace

Popup& OpenSheet(Run& run, std::string name, const PopupLook& look) {
  Object& root = run.RunLong().AddFillingChild(std::move(name));
  Popup& popup = AddPopupFrame(root, look);
  root.layer = layer::kSystem;
  if (popup.closeButton) popup.closeButton->clicked.Connect(popup, &Popup::CloseAndDestroy);
  return popup;
}

void ShowNotice(Run& run, const Notice& notice) {
  Popup& popup = OpenSheet(run, std::string(notice.name),
                           {.title = std::string(notice.title), .size = kNoticeSize, .hasCloseButton = false});
  Object& body = popup.Body();
  AddImage(body, "ui/card-gold", kChefAt, kChefCardSize);
  AddImage(body, notice.picture, kChefAt, kChefSize);
  AddLabel(body, notice.headline, kHeadlineAt, 27, kHeadlineBox);
  AddImage(body, "ui/well", kDetailsAt, kDetailsWellSize);
  AddNote(body, notice.details, kDetailsAt, 23, kDetailsBox);
  AddButton(body, "OkBtn", "OK", kOkAt, Hue::Green, kSmallButtonSize).clicked.Connect(popup, &Popup::CloseAndDestroy);
}

} // namespace zestova

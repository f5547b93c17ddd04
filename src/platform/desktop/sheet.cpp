/*
 * Builds the system's popups and rules the back key while they stand. OpenSheet puts a shield on
 * the root of each sheet, which claims the key and passes a press on to one button. That is the
 * close button, if the look has one, until ClickOnBack names another; ShowNotice names its OK
 * button.
 */
#include "platform/desktop/sheet.h"

#include "engine/input/input.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"

namespace zestova {
namespace {

constexpr Vec2 kNoticeSize{820, 440};
constexpr Vec2 kChefAt{-240, -12}, kChefCardSize{250, 300}, kChefSize{236, 270};
constexpr Vec2 kHeadlineAt{130, 108}, kHeadlineBox{450, 0};
constexpr Vec2 kDetailsAt{130, -6}, kDetailsWellSize{460, 160}, kDetailsBox{420, 130};
constexpr Vec2 kOkAt{130, -135};

class BackKeyShield : public Component {
public:
  explicit BackKeyShield(Handle<Button> clickedButton) : button(std::move(clickedButton)) {}

  Handle<Button> button;

  void OnFrame() override {
    Input& input = Game().Input();
    // The release is claimed as well, or the game beneath could still act on it.
    if (!input.KeyPressed(Keyboard::Back) && !input.KeyReleased(Keyboard::Back)) return;
    // With several sheets open, one shield alone answers, so that one press does not click a
    // button on each.
    if (Game().FindAll<BackKeyShield>().back() != this) return;
    // Decided before the key is claimed. A press while the button is missing or inactive clicks
    // nothing, yet is still claimed.
    const bool clicks = input.KeyPressed(Keyboard::Back) && Self().takesTaps && button && button->IsActive();
    input.ClaimKey(Keyboard::Back);
    if (clicks) button->OnClick();
  }
};

} // namespace

Popup& OpenSheet(Run& run, std::string name, const PopupLook& look) {
  Object& root = run.RunLong().AddFillingChild(std::move(name));
  Popup& popup = AddPopupFrame(root, look);
  root.layer = layer::kSystem;
  if (popup.closeButton) popup.closeButton->clicked.Connect(popup, &Popup::CloseAndDestroy);
  root.Add<BackKeyShield>(popup.closeButton);
  return popup;
}

// The button must already lie beneath the root of a sheet, where the shield is found; the new
// choice replaces the earlier one.
void ClickOnBack(Button& button) {
  button.Self().GetInParents<BackKeyShield>()->button = button;
}

Button& ShowNotice(Run& run, const SystemNotice& notice) {
  Popup& popup = OpenSheet(run, std::string(notice.name),
                           {.title = std::string(notice.title), .size = kNoticeSize, .hasCloseButton = false});
  Object& body = popup.Body();
  AddImage(body, "ui/card-gold", kChefAt, kChefCardSize);
  AddImage(body, notice.picture, kChefAt, kChefSize);
  AddNote(body, notice.headline, kHeadlineAt, 28, kHeadlineBox).style.color = kCocoa;
  AddImage(body, "ui/well", kDetailsAt, kDetailsWellSize);
  AddNote(body, notice.details, kDetailsAt, 23, kDetailsBox);
  Button& ok = AddButton(body, "OkBtn", "OK", kOkAt, Hue::Green, kSmallButtonSize);
  ok.clicked.Connect(popup, &Popup::CloseAndDestroy);
  ClickOnBack(ok);
  return ok;
}

} // namespace zestova

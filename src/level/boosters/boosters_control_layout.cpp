/*
 * Builds the row of booster buttons. Each face carries a normal, a selected and a locked look in
 * the same place, plus a count badge, and AddSlot returns handles to them so that BoostersControl
 * can switch between them. A slot is stored in the control before its click is connected.
 */
#include "engine/kit/kit.h"
#include "engine/scene/run.h"
#include "level/boosters/booster_kinds.h"
#include "level/boosters/booster_stock.h"
#include "level/boosters/boosters_control.h"

namespace zestova {

namespace {

constexpr float kStep = 140;
constexpr Vec2 kButtonSize{112, 112}, kIconSize{70, 70}, kBadgeAt{36, -34};
// One disc for each slot, in the order of kButtonNames. A further slot needs an entry in both.
constexpr std::array kDiscs{"ui/round-blue", "ui/round-purple", "ui/round-gold"};

Object& AddLook(Object& face, std::string name, std::string_view disc, std::string_view icon) {
  Object& look = face.AddChild(std::move(name));
  AddImage(look, disc, {}, kButtonSize);
  AddImage(look, icon, {0, 3}, kIconSize);
  return look;
}

BoostersControl::Slot AddSlot(Object& panel, int booster) {
  const BoosterKind& kind = kBoosters[booster];
  // Slot 1 is the centre of the row, so slots 0, 1 and 2 stand at x = -140, 0 and 140.
  Button& button = AddPictureButton(panel, std::string(BoostersControl::kButtonNames[booster]), "",
                                    {kStep * float(booster - 1), 0}, kButtonSize);
  Object& face = button.Face();
  Object& normal = AddLook(face, "Normal", kDiscs[booster], kind.icon);
  Object& selected = AddLook(face, "Selected", "ui/round-green", kind.icon);
  AddImage(selected, "ui/check-box", {-36, 34}, Vec2(42));
  AddImage(selected, "ui/tick", {-35, 37}, Vec2(38));

  Object& lock = AddLook(face, "Lock", "ui/round-grey", kind.icon);
  // Child 1 is the icon, because AddLook adds the disc first. Changing the order there would fade
  // the disc instead.
  lock.Child(1).alpha = 0.45f;
  AddImage(lock, "ui/lock", kBadgeAt + Vec2(-4, 4), Vec2(46));

  BoosterCounter& count = AddBoosterCount(face, booster, kBadgeAt);
  // The plus hangs on the normal look, so a count of zero shows it only while the booster is
  // unlocked and not selected.
  Object& plus = normal.AddChild("GetMore", kBadgeAt, Vec2(44));
  plus.position.z = -0.1f;
  plus.Add<Image>("ui/plus");
  count.getMore = plus;
  return {button, normal, selected, lock, count.Self()};
}

} // namespace

BoostersControl& AddBoosterPanel(Object& parent, Vec2 at) {
  Object& panel = parent.AddChild("Boosters", at, kBoosterPanelSize);
  auto& control = panel.Add<BoostersControl>();
  for (int booster = 0; booster < int(control.boosters.size()); ++booster) {
    control.boosters[booster] = AddSlot(panel, booster);
    // The index is captured by value, because the loop variable is gone by the time a tap arrives.
    control.boosters[booster].button->clicked.Connect(
        control, [&control, booster] { control.SelectBooster(BoostersControl::kButtonNames[booster]); });
  }
  return control;
}

} // namespace zestova

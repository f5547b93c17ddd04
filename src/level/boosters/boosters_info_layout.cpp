/*
 * Registers the builder of the booster panel and ties the panel to the store's signal. The builder
 * only lays out the frame, picture and note; the signal's handler then has ShowBoosterInfo fill
 * them for the chosen booster.
 */
#include "level/boosters/boosters_info_script.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "level/popups/popup_pieces.h"
#include "services/store/store_signals.h"

namespace zestova {
namespace {

void BuildBoostersInfo(Object& root) {
  Popup& frame = AddPopupFrame(
      root, {.title = "Booster", .size = {700, 420}, .closeState = "BoosterInfoPopupClose", .closeSeconds = 0.6f});
  Object& picture = AddShowpiece(frame.Body(), "ui/card-purple", "", {-182, -2}, {230, 240});
  Object& well = AddImage(frame.Body(), "ui/well", {120, 0}, {344, 224}).Self();
  auto& info = root.Add<BoostersInfoScript>(frame, AddNote(well, "", {}, 28, {304, 190}), picture.Require<Image>());
  AddButton(frame.Body(), "OkBtn", "OK", {0, -190}).clicked.Connect(info, &BoostersInfoScript::OkButtonPressed);
  // The frame's close button takes the same path as OK, so both play the click and destroy the
  // panel.
  frame.closeButton->clicked.Connect(info, &BoostersInfoScript::OkButtonPressed);
}

} // namespace

void RegisterBoostersInfo(Run& run) {
  run.Templates().Register("BoostersInfoPanel", BuildBoostersInfo);
  // The handler requires a BoostersInfoScript on the panel's root, which is where
  // BuildBoostersInfo puts it.
  run.Shared<StoreSignals>().boosterInfoOpened.Connect(
      run.RunLong(), [](Object& panel, int booster) { panel.Require<BoostersInfoScript>().ShowBoosterInfo(booster); });
}

} // namespace zestova

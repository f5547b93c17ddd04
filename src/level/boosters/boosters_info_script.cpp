/*
 * Copies the title, description and icon of one kBoosters row into the popup's widgets, and
 * destroys the popup when it is dismissed.
 */
#include "level/boosters/boosters_info_script.h"

#include "data/audio/audio_controller.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "engine/scene/screens.h"
#include "level/boosters/booster_kinds.h"

namespace zestova {

BoostersInfoScript::BoostersInfoScript(Popup& frame, Text& description, Image& picture)
    : frame_(frame), boosterInfoText_(description), boosterImage_(picture) {}

void BoostersInfoScript::ShowBoosterInfo(int boosterId) {
  // at() throws for an id outside 0 to 4 before a widget has been changed, so only boosters with a
  // row may be asked for.
  const BoosterKind& kind = kBoosters.at(boosterId);
  frame_->title->Set(kind.title);
  boosterInfoText_->Set(kind.description);
  boosterImage_->SetSprite(kind.icon);
}

void BoostersInfoScript::OkButtonPressed() {
  PlayClick(*this);
  frame_->CloseAndDestroy();
}

} // namespace zestova

/*
 * Measures in each frame how near the dish pictures are to the bin and tints the bin to match, so
 * no dish has to report its coming or going.
 */
#include "kitchen/line/trash_bin_controller.h"

#include "data/audio/sfx_player.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"

#include <algorithm>

namespace zestova {

void TrashBinController::playSfx(std::string_view sfx) {
  PlayUnlessBusy(Self(), sfx);
}

bool TrashBinController::checkDistanceToDelivery() const {
  return std::ranges::any_of(plates, [this](const Handle<Object>& plate) {
    // Global positions are compared because each picture hangs under its own plate.
    return Length(plate->GlobalPosition() - Self().GlobalPosition()) < 1;
  });
}

void TrashBinController::OnFrame() {
  constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};
  const bool isCloseEnoughToTrashbin = checkDistanceToDelivery();
  Self().Require<Image>().color = isCloseEnoughToTrashbin ? kDimmed : kWhite;
}

} // namespace zestova

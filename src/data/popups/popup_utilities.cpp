/*
 * Small helpers that popups use to hide objects, to switch off input and to report that their
 * opening has ended.
 */
#include "data/popups/popup_utilities.h"

#include "engine/draw/visual.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "engine/widgets/button.h"

namespace zestova {

void PopupHandler::ShowAll(bool shown) {
  for (const Handle<Object>& object : ObjectsToDisable) {
    // An object may be gone by the time the popup closes, so an empty handle is passed over.
    if (object) object->Show(shown);
  }
}

void DisableAllTouch::DisableTouch() {
  for (const Handle<Object>& object : ObjectToDisable) {
    for (const auto& component : object->Components()) {
      // Visual components stay enabled, which keeps the object in view while the rest of it stops.
      if (!dynamic_cast<Visual*>(component.get())) component->SetEnabled(false);
    }
  }
  for (const Handle<Object>& button : AllButtons) {
    if (button) button->Require<Button>().SetInteractable(false);
  }
}

void AnimationEndingEvent::OnCreated() {
  // The flag is shared, so a new popup must clear what an earlier one left set.
  Shared<AnimationEnding>().isanimationFinished = false;
  if (Popup* frame = Self().Get<Popup>())
    frame->opened.Connect(*this, &AnimationEndingEvent::OnAnimationFinishedPlaying);
}

void AnimationEndingEvent::OnAnimationFinishedPlaying() {
  Shared<AnimationEnding>().isanimationFinished = true;
}

} // namespace zestova

#pragma once

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "menus/widgets/menu_widgets.h"

#include <string>

namespace zestova::sidegame {

// What the side game's layouts share, on top of the common kit.

inline constexpr float kPanelWidth = 680;

template <class Part>
Part& Named(Part& part, std::string name) {
  part.Self().name = std::move(name);
  return part;
}

/// A hidden popup among the screen's "PopUps".
Popup& AddMenu(Run& run, std::string name, std::string title, float height, bool hasCloseButton = false);
/// A popup of one picture in a showcase above its "TextMessage".
Popup& AddPictureMenu(Run& run, std::string name, std::string title, std::string_view picture, std::string_view message,
                      bool hasCloseButton = false);
/// The chef, from the waist up, beside her words.
void AddChefCard(Object& parent, std::string_view chef, std::string_view words, Vec2 at, float height);
/// Over the panel's bottom edge.
Button& AddMainButton(Popup& popup, std::string name, std::string_view label);
/// A big round button with its caption beneath.
Button& AddCaptionedButton(Object& parent, std::string name, std::string_view icon, std::string_view caption, Vec2 at,
                           Hue hue);

/// The kit's counter, with its number at the size of the diner's other numbers.
Counter AddNumberPill(Object& parent, std::string name, std::string_view icon, Vec2 at, float width);

/// The purse as a pill, whose animator has the state "NotEnoughCoins".
struct PurseView {
  Handle<Text> text;
  Handle<Animator> animator;
};
PurseView AddPurse(Object& parent, std::string name, std::string textName, Vec2 at, float width);

} // namespace zestova::sidegame

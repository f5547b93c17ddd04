#pragma once

#include <string>
#include <string_view>

#include "engine/kit/kit.h"
#include "engine/kit/popup.h"

namespace zestova {

/// The natural size of the pictures of the "store" atlas.
inline constexpr Vec2 kGoodsSize{194, 167};

/// How fast the rays behind goods turn, in degrees a second.
inline constexpr float kGoodsRaysSpeed = 12;

/// The popup that most services use: a picture in a showcase, a message beneath it, and one or two buttons over the
/// bottom edge.
struct Notice {
  Popup& popup;
  Image& picture;
  Text& message;
  float buttonY;

  Button& AddMainButton(std::string name, std::string_view label, std::string_view icon = {}) const;
  /// A pair: blue on the left, and the green main one on the right.
  Button& AddLeftButton(std::string name, std::string_view label, std::string_view icon = {},
                        Hue hue = Hue::Blue) const;
  Button& AddRightButton(std::string name, std::string_view label, std::string_view icon = {}) const;
};

/// `extraHeight` leaves that much room between the message and the buttons.
Notice AddNotice(Object& root, PopupLook look, std::string_view picture, std::string_view message,
                 float extraHeight = 0);

/// The popup's close button clicks and hides it.
void HideOnClose(Popup& popup);

/// A card with slowly turning rays of light, to stand something on.
Object& AddShowcase(Object& parent, std::string name, std::string_view card, Vec2 at, Vec2 size);

} // namespace zestova

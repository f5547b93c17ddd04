#pragma once

#include <string>

#include "engine/kit/kit.h"

namespace zestova {

// Pieces that any screen or popup may show. They keep themselves up to date.

/// The plus opens the store.
Counter AddCoinCounter(Object& parent, Vec2 at, bool withPlus = true, float width = 190);
Counter AddGemCounter(Object& parent, Vec2 at, bool withPlus = true, float width = 170);
/// The count on the heart and the countdown beside it. The plus opens the no-lives popup.
Counter AddLivesCounter(Object& parent, Vec2 at, bool withPlus = true, float width = 190);

/// A green button that shows a product's price, or a blue one for SetInappPrices::kFree. Connect it yourself.
Button& AddPriceButton(Object& parent, std::string name, int productIndex, Vec2 at, Vec2 size = kSmallButtonSize);

/// The card of a special offer: name, picture, contents, and at its foot the returned button, which shows the price.
/// Connect it yourself.
inline constexpr Vec2 kOfferCardSize{340, 440};
Button& AddOfferCard(Object& parent, std::string buttonName, int productIndex, Vec2 at, float scale = 1);

} // namespace zestova

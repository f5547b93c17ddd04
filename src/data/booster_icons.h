#pragma once

#include <array>
#include <string_view>

namespace zestova {

/// Each booster's sprite, by the index of its count and price.
inline constexpr std::array<std::string_view, 7> kBoosterIcons{
    "ui/booster-burn-proof", "ui/booster-instant-cook", "ui/booster-double-credit", "ui/booster-candies",
    "ui/booster-cupcake",    "ui/booster-time",         "ui/booster-customers"};

} // namespace zestova

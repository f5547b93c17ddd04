/*
 * Turns a fraction of time into a share of the way; each curve gives 0 at 0 and 1 at 1.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <cmath>

namespace zestova {

float Eased(Ease ease, float fraction) {
  constexpr float kOvershoot = 1.7f;
  const float t = std::clamp(fraction, 0.f, 1.f);
  const float left = 1 - t;
  switch (ease) {
  case Ease::Linear: break;
  case Ease::In: return t * t;
  case Ease::Out: return 1 - left * left * left;
  case Ease::InOut: return t * t * (3 - 2 * t);
  // Dips below 0 first: t = 0.5 gives 0.25 * (0.5 - 0.85) = -0.0875, so OutBack gives 1.0875.
  case Ease::InBack: return t * t * (t + kOvershoot * (t - 1));
  case Ease::OutBack: return 1 - Eased(Ease::InBack, left);
  case Ease::OutBounce: return 1 - left * left * std::abs(std::cos(t * t * 11));
  case Ease::Hold: return std::floor(t);
  }
  return t;
}

} // namespace zestova

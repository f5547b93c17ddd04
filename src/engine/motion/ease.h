#pragma once

namespace zestova {

enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutBounce, Hold };

/// Bends a fraction from 0 to 1. Hold stays at 0 until the very end.
float Eased(Ease ease, float fraction);

} // namespace zestova

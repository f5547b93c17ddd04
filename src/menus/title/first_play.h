#pragma once

namespace zestova {

class Run;

/// The directed first play: straight into the first level of the first restaurant, without the level-start popup.
void PrepareForFirtTime(Run& run);

} // namespace zestova

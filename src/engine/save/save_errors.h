#pragma once

#include <stdexcept>

namespace zestova {

/// Bytes of a save, its copy, its log or its journal that do not check: the file is set aside as it was, and the last
/// good copy takes its place.
struct SaveDamage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The disk or the system failed to give what a file holds, after retrying. Not damage: the start stops, touching
/// nothing, with this line, which names the file and what the system said.
struct SaveReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

} // namespace zestova

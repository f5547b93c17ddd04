#pragma once

#include <string>
#include <vector>

namespace zestova {

class Object;
class Run;

/// The buttons of what lies beneath a popup that show next to one of its own, touching it: the player sees two
/// buttons in one place, the lower one dimmed by the popup's shade. By the paths of the lower ones.
std::vector<std::string> ButtonsShowingUnder(Run& run, const Object& popup);

} // namespace zestova

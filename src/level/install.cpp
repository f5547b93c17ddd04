#include "level/install.h"

namespace zestova {

void InstallLevel(Run&) {}

} // namespace zestova

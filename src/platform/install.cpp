#include "platform/install.h"

namespace zestova {

void InstallPlatform(Run&) {}

} // namespace zestova

#include "services/install.h"

namespace zestova {

void InstallServices(Run&) {}

} // namespace zestova
